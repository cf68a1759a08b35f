/*
 * Connects menu operations and advert events to the engine's advert service. awake starts the
 * service, onEnable subscribes to the two outcomes of a rewarded advert, and a completed one pays
 * through addCoins. Showing an advert pays nothing itself; the coins wait for the completed event.
 */
#include "game/economy/AdsManager.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/economy/CoinManager.h"

namespace bt {

std::span<const Operation> AdsManager::operations() const {
  static constexpr Operation kOps[] = {
      op<&AdsManager::ShowBannerAds>("ShowBannerAds"),
      op<&AdsManager::ShowInterstitialAds>("ShowInterstitialAds"),
      op<&AdsManager::ShowRewardedlAds>("ShowRewardedlAds"),
      op<&AdsManager::OpenAdsPanel>("OpenAdsPanel"),
  };
  return kOps;
}

void AdsManager::awake() {
  if (!engine().ads().initialised()) engine().ads().initialise();
}

// The callbacks hold this, so onDisable must drop both subscriptions before the object goes away.
void AdsManager::onEnable() {
  AdService& ads = engine().ads();
  completed_ = ads.onRewardedCompleted([this](const AdInfo& a) { RewardedAdCompletedHandler(a); });
  skipped_ = ads.onRewardedSkipped([this](const AdInfo& a) { RewardedAdSkippedHandler(a); });
}

void AdsManager::onDisable() {
  engine().ads().unsubscribe(completed_);
  engine().ads().unsubscribe(skipped_);
}

void AdsManager::update() {
  // Asked every frame, since an advert may become ready at any time; nothing here hides the button
  // again.
  if (adsbutton && engine().ads().rewardedReady()) adsbutton->setActive(true);
}

void AdsManager::ShowBannerAds() { engine().ads().showBanner(BannerPosition::Bottom); }

void AdsManager::ShowInterstitialAds() {
  if (engine().ads().interstitialReady()) engine().ads().showInterstitial();
}

void AdsManager::ShowRewardedlAds() {
  if (engine().ads().rewardedReady()) engine().ads().showRewarded();
}

void AdsManager::OpenAdsPanel() {
  if (adsPanel && !adsPanel->activeSelf()) adsPanel->setActive(true);
  engine().log().line("ADs panel open");
}

void AdsManager::RewardedAdCompletedHandler(const AdInfo&) {
  engine().log().line("Rewarded ad has completed. The user should be rewarded now.");
  // addCoins also saves the balance; a change to the wallet alone would be lost when CoinManager
  // next reloads it.
  addCoins(engine(), state_, kRewardCoins);
}

void AdsManager::RewardedAdSkippedHandler(const AdInfo&) {
  engine().log().line("Rewarded ad was skipped. The user should NOT be rewarded.");
}

}  // namespace bt
