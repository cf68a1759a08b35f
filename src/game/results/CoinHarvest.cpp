#include "game/results/CoinHarvest.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/builders.h"
#include "game/economy/general_number.h"

namespace bt {

namespace {
constexpr Color kCoinGold{1, 0.8f, 0.2f, 1};
constexpr Color kGainInk{1, 0.86f, 0.3f, 1};
constexpr Vec2 kCoinSize{70, 70};
constexpr Vec2 kGainBeside{230, 0};  // the "+N", right of where the coins leave
// The coins' path bends under the wallet, a little of the way across from where they start.
constexpr float kBendAcross = 0.2f;
constexpr float kBendBelow = 40;
// Half the reference screen, to count a place on the canvas from a corner instead of the centre.
constexpr Vec2 kHalfScreen{540, 960};

void setOpacity(Object& o, float opacity) {
  if (auto* rect = o.get<UiRect>()) rect->opacity = opacity;
}
}  // namespace

void CoinHarvest::start() {
  if (!walletText) return;
  // A copy of the wallet's digits, in the same place and face, shown only while coins fly.
  Object& digits = walletText->object();
  Object* slot = digits.parent();
  if (!slot) return;
  const UiRect* rect = digits.get<UiRect>();
  Text& copy =
      ui::text(*slot, "CoinTally",
               {{digits.transform().localPosition().x, digits.transform().localPosition().y},
                rect ? rect->size : Vec2{230, 76},
                rect ? rect->anchor : Vec2{}},
               "", walletText->fontSize, walletText->color);
  copy.align = walletText->align;
  copy.face = walletText->face;
  copy.object().setActive(false);
  tally_ = &copy;
}

Vec2 CoinHarvest::fromCorner() const {
  return {from.x - walletAnchor.x * kHalfScreen.x, from.y - walletAnchor.y * kHalfScreen.y};
}

void CoinHarvest::update() {
  const float dt = engine().time().unscaledDeltaTime();
  elapsed_ += dt;
  const float balance = state_.wallet.coin;
  if (!known_ || std::isnan(balance) || balance < *known_) {
    // The first look, or coins spent or lost: the digits simply follow.
    for (Flyer& f : flyers_)
      if (f.object) engine().destroy(*f.object);
    flyers_.clear();
    known_ = counted_ = std::isnan(balance) ? 0 : balance;
    pending_ = 0;
  } else if (balance > *known_) {
    pending_ += balance - *known_;
    known_ = balance;
  }
  if (pending_ > 0 && elapsed_ >= kStartSeconds) {
    launch(pending_);
    pending_ = 0;
  }
  fly(dt);
  show();
}

void CoinHarvest::launch(float gain) {
  if (!canvas) {
    counted_ += gain;
    return;
  }
  Tweens& tweens = engine().tweens();
  const Vec2 start = fromCorner();
  Text& label = ui::text(*canvas, "CoinGain", {start + kGainBeside, {320, 110}, walletAnchor},
                         "+" + generalNumber(gain), 92, kGainInk);
  label.outline = {6, {0.3f, 0.16f, 0.02f, 0.9f}};
  Object& o = label.object();
  setOpacity(o, 0);
  o.transform().setLocalScale({0.6f, 0.6f, 1});
  tweens.fade(o, 1, 0.12f);
  tweens.scale(o, {1, 1, 1}, 0.3f).ease(Ease::OutBack);
  tweens.moveLocal(o, Axis::Y, start.y + kGainBeside.y + 60, 1.1f).ease(Ease::OutQuad);
  tweens.fade(o, 0, 0.3f).after(0.9f);
  engine().destroy(o, 1.3f);

  const int coins = std::clamp(static_cast<int>(gain / 2), 1, kMostCoins);
  const float each = std::floor(gain / static_cast<float>(coins));
  for (int k = 0; k < coins; ++k) {
    Object& coin = ui::panel(*canvas, "HarvestCoin", {start, kCoinSize, walletAnchor}, kCoinGold);
    coin.get<Image>()->sprite = "coin";
    coin.get<Image>()->catchesPointer = false;
    setOpacity(coin, 0);
    // The last coin brings what the others leave, so the count ends on the balance.
    const float value = k + 1 < coins ? each : gain - each * static_cast<float>(coins - 1);
    flyers_.push_back({&coin, static_cast<float>(k) * kCoinGap, 0, value});
  }
}

void CoinHarvest::fly(float dt) {
  const Vec2 start = fromCorner();
  // Up first, then across into the wallet's coin.
  const Vec2 bend{start.x + (walletCoin.x - start.x) * kBendAcross, walletCoin.y - kBendBelow};
  for (Flyer& f : flyers_) {
    if (!f.object) continue;
    if (f.wait > 0) {
      f.wait -= dt;
      continue;
    }
    f.t = std::min(1.0f, f.t + dt / kFlightSeconds);
    const float t = f.t * f.t;  // speeds up into the wallet
    const Vec2 at = start * ((1 - t) * (1 - t)) + bend * (2 * (1 - t) * t) + walletCoin * (t * t);
    f.object->transform().setLocalPosition({at.x, at.y, 0});
    const float size = 1 - 0.35f * t;
    f.object->transform().setLocalScale({size, size, 1});
    setOpacity(*f.object, std::min(1.0f, f.t * 8));
    if (f.t >= 1) {
      counted_ += f.value;
      engine().destroy(*f.object);
      f.object = nullptr;
    }
  }
  std::erase_if(flyers_, [](const Flyer& f) { return !f.object; });
}

void CoinHarvest::show() {
  if (!walletText || !tally_) return;
  const bool counting = known_ && counted_ < *known_;
  tally_->object().setActive(counting);
  setOpacity(walletText->object(), counting ? 0 : 1);
  if (counting) tally_->text = generalNumber(counted_);
}

}  // namespace bt
