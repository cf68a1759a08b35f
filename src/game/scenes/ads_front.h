#pragma once
#include "engine/core/scene.h"
#include "game/economy/AdsManager.h"
#include "game/scenes/menu_parts.h"
#include "game/scenes/wallet_display.h"

namespace bt {

// The adverts front end of a menu: starts the service and offers the panel's "WatchAdButton"
// once a rewarded advert is ready; the coins it pays fly to the wallet in that corner.
// The front end alone, for a screen without the panel: the coins a watched advert pays fly from
// the middle of `canvas` to the wallet in that corner. The screen sets its `adsbutton`.
AdsManager& buildRewardedFront(Scene& scene, GameState& state, Object& canvas,
                               WalletCorner wallet = WalletCorner::TopRight);
AdsManager& buildAdsManager(Scene& scene, GameState& state, const menu_parts::AdsPanel& panel,
                            WalletCorner wallet = WalletCorner::TopRight);

}  // namespace bt
