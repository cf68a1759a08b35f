#pragma once
#include <string_view>

namespace bt {

class Engine;

// What draws a frame: the GL renderer in a window, nothing at all on the headless runner.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void present(Engine& engine) = 0;
  // Whether a Snapshot's picture of this name has been drawn and is kept for the run.
  virtual bool holdsPicture(std::string_view) const { return false; }
};

}  // namespace bt
