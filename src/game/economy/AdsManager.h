#pragma once
#include "engine/core/behaviour.h"
#include "engine/services/ads.h"
#include "game/game_state.h"

namespace bt {

// The game's front end over the advertising service on the menus: starts the service, offers
// the rewarded advert once one is ready, and pays for a rewarded advert watched to the end.
class AdsManager : public Behaviour {
 public:
  static constexpr float kRewardCoins = 150;

  explicit AdsManager(GameState& state) : state_(state) {}
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  std::span<const Operation> operations() const override;

  void ShowBannerAds();
  void ShowInterstitialAds();
  void ShowRewardedlAds();
  void OpenAdsPanel();
  void RewardedAdCompletedHandler(const AdInfo& advert);
  void RewardedAdSkippedHandler(const AdInfo& advert);

  // Scene content.
  Handle<Object> adsbutton;
  Handle<Object> adsPanel;

 private:
  GameState& state_;
  AdService::Subscription completed_ = 0;
  AdService::Subscription skipped_ = 0;
};

}  // namespace bt
