/*
 * Builds the adverts manager together with the coin flight that shows its reward. buildAdsManager
 * adds a panel and its watch button to what buildRewardedFront makes.
 */
#include "game/scenes/ads_front.h"

#include "game/economy/RewardFlight.h"

namespace bt {

AdsManager& buildRewardedFront(Scene& scene, GameState& state, Object& canvas,
                               WalletCorner wallet) {
  auto& manager = scene.create("AdsManager").add<AdsManager>(state);
  auto& flight = manager.object().add<RewardFlight>();
  // Taken from the manager's own constant, so both use one figure.
  flight.amount = AdsManager::kRewardCoins;
  flight.canvas = &canvas;
  const WalletCoinPlace coin = walletCoinPlace(wallet);
  flight.walletAnchor = coin.anchor;
  flight.walletCoin = coin.at;
  return manager;
}

AdsManager& buildAdsManager(Scene& scene, GameState& state, const menu_parts::AdsPanel& panel,
                            WalletCorner wallet) {
  // The panel's parent serves as the canvas, so the panel must already have one.
  AdsManager& manager = buildRewardedFront(scene, state, *panel.panel->parent(), wallet);
  manager.adsPanel = panel.panel;
  manager.adsbutton = &panel.watch->object();
  manager.adsbutton->setActive(false);
  panel.watch->bind(manager, "ShowRewardedlAds");
  return manager;
}

}  // namespace bt
