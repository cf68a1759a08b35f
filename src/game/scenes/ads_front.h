#pragma once
#include "engine/core/scene.h"
#include "game/economy/AdsManager.h"
#include "game/scenes/menu_parts.h"
#include "game/scenes/wallet_display.h"

namespace bt {

// The adverts front end of a menu: starts the service and offers the panel's "WatchAdButton"
// once a rewarded advert is ready; the coins it pays fly to the wallet in that corner.
AdsManager& buildAdsManager(Scene& scene, GameState& state, const menu_parts::AdsPanel& panel,
                            WalletCorner wallet = WalletCorner::TopRight);

}  // namespace bt
