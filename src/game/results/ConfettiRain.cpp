#include "game/results/ConfettiRain.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/builders.h"

namespace bt {

namespace {

constexpr Color kColours[] = {{1, 0.84f, 0.25f, 1}, {0.95f, 0.35f, 0.45f, 1},
                              {0.35f, 0.75f, 1, 1}, {0.45f, 0.9f, 0.45f, 1},
                              {1, 1, 1, 1},         {0.75f, 0.5f, 1, 1}};
// Above the top of the tallest phone, and below the bottom, in reference pixels.
constexpr float kAbove = 1300;
constexpr float kBelow = -1300;
constexpr float kSwayWidth = 40;
// Successive multiples of an irrational step spread the pieces evenly without a random draw;
// each property steps by its own, so that they do not line up.
constexpr float kAcross = 0.618034f, kHeight = 0.414214f, kSpeed = 0.732051f, kSway = 0.236068f,
                kSpin = 0.645751f;

float spread(int k, float step) {
  const float v = static_cast<float>(k + 1) * step;
  return v - std::floor(v);
}

}  // namespace

void ConfettiRain::awake() {
  for (int k = 0; k < kPieces; ++k) {
    const float across = spread(k, kAcross) * 1080 - 540;
    const float height = kAbove + spread(k, kHeight) * 1400;
    Object& o = ui::panel(object(), "Piece", {{across, height}, {22, 34}},
                          kColours[k % std::size(kColours)]);
    o.get<Image>()->catchesPointer = false;
    pieces_.push_back({&o, 260 + spread(k, kSpeed) * 240, spread(k, kSway) * 6.28f,
                       (spread(k, kSpin) - 0.5f) * 720, across});
  }
}

void ConfettiRain::update() {
  const float dt = engine().time().deltaTime();
  elapsed_ += dt;
  for (Piece& p : pieces_) {
    Transform& t = p.object->transform();
    Vec3 at = t.localPosition();
    at.y -= p.speed * dt;
    if (at.y < kBelow && elapsed_ < kRainSeconds) at.y += kAbove - kBelow;
    at.x = p.x + std::sin(p.sway + elapsed_ * 2.2f) * kSwayWidth;
    t.setLocalPosition(at);
    Vec3 turn = t.localEuler();
    turn.z += p.spin * dt;
    t.setLocalEuler(turn);
  }
}

}  // namespace bt
