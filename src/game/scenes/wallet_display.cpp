#include "game/scenes/wallet_display.h"

#include "engine/ui/builders.h"

namespace bt {

namespace {
constexpr Color kCoinColor{1.0f, 0.8f, 0.2f, 1};
constexpr Color kGoldColor{1.0f, 0.6f, 0.1f, 1};
constexpr Vec2 kTopRight{1, 1};
}  // namespace

CoinManager& buildWalletDisplay(Object& canvas, GameState& state) {
  Object& wallet = canvas.createChild("Wallet");
  auto& manager = wallet.add<CoinManager>(state);
  ui::panel(canvas, "CoinIcon", {{-330, -90}, {70, 70}, kTopRight}, kCoinColor);
  manager.coinTXT = &ui::text(canvas, "CoinValue", {{-170, -90}, {220, 80}, kTopRight}, "0", 64);
  ui::panel(canvas, "GoldIcon", {{-330, -180}, {60, 60}, kTopRight}, kGoldColor);
  manager.goldTXT = &ui::text(canvas, "GoldValue", {{-170, -180}, {220, 70}, kTopRight}, "0", 54);
  return manager;
}

}  // namespace bt
