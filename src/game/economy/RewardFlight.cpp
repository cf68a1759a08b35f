#include "game/economy/RewardFlight.h"

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/builders.h"
#include "game/economy/general_number.h"

namespace bt {

namespace {
// Just above the middle of the reference screen, counted from the centre.
constexpr Vec2 kFrom{0, 60};
constexpr Color kInk{1, 0.86f, 0.3f, 1};
}  // namespace

void RewardFlight::onEnable() {
  completed_ = engine().ads().onRewardedCompleted([this](const AdInfo&) { fly(); });
}

void RewardFlight::onDisable() { engine().ads().unsubscribe(completed_); }

void RewardFlight::fly() {
  if (!canvas) return;
  // Counted from the wallet's corner, like the coin it flies to.
  const Vec2 from{kFrom.x - walletAnchor.x * 540, kFrom.y - walletAnchor.y * 960};
  Text& label = ui::text(*canvas, "RewardFlight", {from, {320, 120}, walletAnchor},
                         "+" + generalNumber(amount), 96, kInk);
  label.outline = {6, {0.3f, 0.16f, 0.02f, 0.9f}};
  Object& o = label.object();
  ui::panel(o, "Coin", {{-150, 0}, {80, 80}}, {1, 0.8f, 0.2f, 1}).get<Image>()->sprite = "coin";
  o.get<UiRect>()->opacity = 0;
  Tweens& tweens = engine().tweens();
  // It pops up first, then speeds into the wallet and shrinks there.
  tweens.fade(o, 1, 0.12f);
  tweens.scale(o, {1.2f, 1.2f, 1}, 0.25f).ease(Ease::OutBack);
  tweens.moveLocal(o, Axis::X, walletCoin.x, 0.6f).after(0.3f).ease(Ease::InQuad);
  tweens.moveLocal(o, Axis::Y, walletCoin.y, 0.6f).after(0.3f).ease(Ease::InQuad);
  tweens.scale(o, {0.4f, 0.4f, 1}, 0.6f).after(0.3f).ease(Ease::InQuad);
  tweens.fade(o, 0, 0.15f).after(kFlightSeconds - 0.15f);
  engine().destroy(o, kFlightSeconds);
}

}  // namespace bt
