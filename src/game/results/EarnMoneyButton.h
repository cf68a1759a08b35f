#pragma once
#include "engine/core/behaviour.h"
#include "engine/services/ads.h"

namespace bt {

class AdsLogic;

// The winner screen's earn control. Paying on every press would let a player mint coins by
// tapping, so the control offers a rewarded advert instead: it is shown only while one is ready,
// and the screen's earning runs once when the advert it started is watched to the end.
class EarnMoneyButton : public Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;
  void update() override;
  std::span<const Operation> operations() const override;

  void WatchForReward();

  // Scene content.
  Handle<Object> earnButton;
  Handle<AdsLogic> adsLogic;

 private:
  void advertEnded(bool completed);

  AdService::Subscription completed_ = 0;
  AdService::Subscription skipped_ = 0;
  bool waiting_ = false;  // the advert on screen was started here
};

}  // namespace bt
