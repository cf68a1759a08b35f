#pragma once
#include "engine/core/object.h"
#include "game/economy/CoinManager.h"

namespace bt {

// The coin and gold balances in the top right corner of a screen, kept fresh by a CoinManager.
CoinManager& buildWalletDisplay(Object& canvas, GameState& state);

}  // namespace bt
