#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace bt {

// Confetti falling over a won match's screen: its children drift down, sway and spin, and come
// round from the top again for a few seconds, then fall away for good. The pattern is fixed, not
// drawn from the game's random generator, so a celebration never changes the draws of a match.
class ConfettiRain : public Behaviour {
 public:
  static constexpr int kPieces = 36;
  static constexpr float kRainSeconds = 6;

  void awake() override;
  void update() override;

  // A sibling whose rectangle the pieces keep out of (the result card, which lets the sky show
  // through): a piece passing behind it is not drawn.
  Handle<Object> keepClear;

 private:
  struct Piece {
    Handle<Object> object;
    float speed;  // reference pixels a second, down
    float sway;   // phase
    float spin;   // degrees a second
    float x;
  };
  bool behindKeepClear(Vec3 at) const;
  std::vector<Piece> pieces_;
  float elapsed_ = 0;
};

}  // namespace bt
