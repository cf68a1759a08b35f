#pragma once
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace bt {

class Engine;
class Object;

// A rectangle of the screen in its own units, top left and bottom right.
struct ScreenBox {
  Vec2 min, max;
};

// What draws a frame: the GL renderer in a window, nothing at all on the headless runner.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void present(Engine& engine) = 0;
  // Whether a Snapshot's picture of this name has been drawn and is kept for the run.
  virtual bool holdsPicture(std::string_view) const { return false; }
  // Where the letters of a label were set in the last frame drawn (unturned), for the tools that
  // judge the pictures; empty for what is not a label on the screen, or where nothing draws.
  virtual std::optional<ScreenBox> lettersOf(const Object&) { return std::nullopt; }
};

}  // namespace bt
