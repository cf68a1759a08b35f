#pragma once
#include "engine/core/engine.h"
#include "engine/services/ads.h"

namespace bt {

// Shows the coins a watched advert pays: a "+150" with its coin rises from the middle of the
// screen and flies into the wallet in the top right corner, where the balance has just grown.
class RewardFlight : public Behaviour {
 public:
  static constexpr float kFlightSeconds = 0.9f;

  void onEnable() override;
  void onDisable() override;

  Object* canvas = nullptr;  // where the flying amount is drawn
  float amount = 0;

 private:
  void fly();
  AdService::Subscription completed_ = 0;
};

}  // namespace bt
