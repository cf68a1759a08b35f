#include "game/scenes/ads_front.h"

#include "game/economy/RewardFlight.h"

namespace bt {

AdsManager& buildAdsManager(Scene& scene, GameState& state, const menu_parts::AdsPanel& panel,
                            WalletCorner wallet) {
  auto& manager = scene.create("AdsManager").add<AdsManager>(state);
  manager.adsPanel = panel.panel;
  manager.adsbutton = &panel.watch->object();
  manager.adsbutton->setActive(false);
  panel.watch->bind(manager, "ShowRewardedlAds");
  auto& flight = manager.object().add<RewardFlight>();
  flight.amount = AdsManager::kRewardCoins;
  flight.canvas = panel.panel->parent();
  const WalletCoinPlace coin = walletCoinPlace(wallet);
  flight.walletAnchor = coin.anchor;
  flight.walletCoin = coin.at;
  return manager;
}

}  // namespace bt
