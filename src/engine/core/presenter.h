#pragma once

namespace bt {

class Engine;

// What draws a frame: the GL renderer in a window, nothing at all on the headless runner.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void present(Engine& engine) = 0;
};

}  // namespace bt
