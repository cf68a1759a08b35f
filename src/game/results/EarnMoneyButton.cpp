/*
 * Offers a rewarded advert and passes a completed one to AdsLogic for payment. WatchForReward
 * raises waiting_ before showing the advert, and the completed or skipped event ends in
 * advertEnded, which lowers it. The subscriptions last from onEnable to onDisable.
 */
#include "game/results/EarnMoneyButton.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/results/AdsLogic.h"

namespace bt {

std::span<const Operation> EarnMoneyButton::operations() const {
  static constexpr Operation kOps[] = {
      op<&EarnMoneyButton::WatchForReward>("WatchForReward"),
  };
  return kOps;
}

void EarnMoneyButton::onEnable() {
  AdService& ads = engine().ads();
  completed_ = ads.onRewardedCompleted([this](const AdInfo&) { advertEnded(true); });
  skipped_ = ads.onRewardedSkipped([this](const AdInfo&) { advertEnded(false); });
}

void EarnMoneyButton::onDisable() {
  engine().ads().unsubscribe(completed_);
  engine().ads().unsubscribe(skipped_);
  // No end can be reported once unsubscribed, and a flag left raised would keep the button hidden
  // after the next onEnable.
  waiting_ = false;
}

void EarnMoneyButton::update() {
  if (earnButton) earnButton->setActive(!waiting_ && engine().ads().rewardedReady());
}

void EarnMoneyButton::WatchForReward() {
  AdService& ads = engine().ads();
  if (waiting_ || !ads.rewardedReady()) return;
  waiting_ = true;
  ads.showRewarded();
}

void EarnMoneyButton::advertEnded(bool completed) {
  // An end reported while waiting_ is down pays nothing, so one press pays at most once.
  if (!waiting_) return;
  waiting_ = false;
  if (completed && adsLogic) adsLogic->StartADSforEarnMoney();
}

}  // namespace bt
