#pragma once
#include "engine/core/scene.h"
#include "game/economy/AdsManager.h"
#include "game/scenes/menu_parts.h"

namespace bt {

// The adverts front end of a menu: starts the service and offers the panel's "WatchAdButton"
// once a rewarded advert is ready.
AdsManager& buildAdsManager(Scene& scene, GameState& state, const menu_parts::AdsPanel& panel);

}  // namespace bt
