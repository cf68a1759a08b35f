#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/services/ads.h"

namespace bt {

// Shows the coins a watched advert pays: a "+150" with its coin rises from the middle of the
// screen and flies into the wallet's coin, where the balance has just grown.
class RewardFlight : public Behaviour {
 public:
  static constexpr float kFlightSeconds = 0.9f;

  void onEnable() override;
  void onDisable() override;

  Handle<Object> canvas;  // where the flying amount is drawn
  float amount = 0;
  // The wallet's coin: the corner it counts from (a UiRect anchor) and its place from there.
  Vec2 walletAnchor{1, 1};
  Vec2 walletCoin{-322, -78};

 private:
  void fly();
  AdService::Subscription completed_ = 0;
};

}  // namespace bt
