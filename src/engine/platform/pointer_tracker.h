#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/input.h"
#include "engine/platform/platform.h"

namespace bt {

// Turns mouse and finger events into the engine's primary pointer and touch list, for every
// backend. The mouse (and the headless runner's scripted pointer) is touch 0 while its button is
// held; each real finger gets a small id of its own, and the first finger down also drives the
// primary pointer, so a phone, a desktop and a script play the same way.
class PointerTracker {
 public:
  static constexpr int kMouseTouchId = 0;

  void mouse(PointerPhase phase, Vec2 pixel, Input& input);
  void finger(std::int64_t finger, PointerPhase phase, Vec2 pixel, Input& input);

 private:
  static void touch(int id, PointerPhase phase, Vec2 pixel, Input& input);
  int idOf(std::int64_t finger, bool create);

  std::optional<std::int64_t> primaryFinger_;
  struct Finger {
    std::int64_t finger;
    int id;
  };
  std::vector<Finger> fingers_;
  bool mouseHeld_ = false;
};

}  // namespace bt
