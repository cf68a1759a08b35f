#pragma once
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/pointer_tracker.h"

namespace bt {

// No window, no sound card: a virtual screen and a simulated clock that advances exactly one
// frame of the chosen rate per frame, so every run of a script is the same.
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform(Vec2 screen, int fps) : screen_(screen), fps_(fps) {}

  bool pollEvents(Engine& engine) override;
  double frameSeconds(Engine&) override { return 1.0 / fps_; }
  Vec2 screenSize() const override { return screen_; }
  void injectPointer(PointerPhase phase, Vec2 pixel) override { queued_.push_back({phase, pixel}); }
  void injectKey(Key key, bool shift) override { keys_.push_back({key, shift}); }

 private:
  struct Event {
    PointerPhase phase;
    Vec2 pixel;
  };
  Vec2 screen_;
  int fps_;
  std::vector<Event> queued_;
  std::vector<KeyPress> keys_;
  PointerTracker pointer_;
};

}  // namespace bt
