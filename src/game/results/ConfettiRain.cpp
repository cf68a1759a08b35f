#include "game/results/ConfettiRain.h"

#include <cmath>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/builders.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace bt {

namespace {

constexpr Color kColours[] = {{1, 0.84f, 0.25f, 1}, {0.95f, 0.35f, 0.45f, 1},
                              {0.35f, 0.75f, 1, 1}, {0.45f, 0.9f, 0.45f, 1},
                              {1, 1, 1, 1},         {0.75f, 0.5f, 1, 1}};
// Above the top of the tallest phone, and below the bottom, in reference pixels.
constexpr float kAbove = 1300;
constexpr float kBelow = -1300;
constexpr float kSwayWidth = 40;
// Half a piece's longest side: how far one reaches from its middle.
constexpr float kPieceReach = 17;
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

bool ConfettiRain::behindKeepClear(Vec3 at) const {
  if (!keepClear || !keepClear->activeInHierarchy()) return false;
  const auto* rect = keepClear->get<UiRect>();
  if (!rect) return false;
  // Both counted in the parent the rain and the card share, which spreads the card's height on a
  // tall screen, and not the pieces' under the rain.
  Vec3 centre = keepClear->transform().localPosition() - object().transform().localPosition();
  centre.y *= rowSpread(engine().screenFrame());
  const Vec3 scale = keepClear->transform().localScale();
  const Vec2 half{rect->size.x * scale.x / 2 + kPieceReach,
                  rect->size.y * scale.y / 2 + kPieceReach};
  return std::fabs(at.x - centre.x) < half.x && std::fabs(at.y - centre.y) < half.y;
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
    if (auto* rect = p.object->get<UiRect>()) rect->opacity = behindKeepClear(at) ? 0 : 1;
    Vec3 turn = t.localEuler();
    turn.z += p.spin * dt;
    t.setLocalEuler(turn);
  }
}

}  // namespace bt
