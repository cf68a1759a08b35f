#pragma once
#include "engine/core/object.h"
#include "game/economy/CoinManager.h"

namespace bt {

// Which top corner of the screen the wallet sits in: the right, unless a screen's entry would
// fly its controls over it there.
enum class WalletCorner { TopRight, TopLeft };

// Where the wallet's coin is, counted from its corner (the anchor), in reference pixels.
struct WalletCoinPlace {
  Vec2 anchor;
  Vec2 at;
};
WalletCoinPlace walletCoinPlace(WalletCorner corner);

// The coin and gold balances on a plate in a top corner of the screen, kept fresh by a
// CoinManager. The digits of both stand in one column, left-aligned, whatever their count.
CoinManager& buildWalletDisplay(Object& canvas, GameState& state,
                                WalletCorner corner = WalletCorner::TopRight);

}  // namespace bt
