/*
 * Builds two rows of icon and number in a canvas's top right corner and ties them to one
 * CoinManager. The manager sits on a child object with its sound, and receives the addresses of
 * both number texts as they are built.
 */
#include "game/scenes/wallet_display.h"

#include "engine/core/components.h"
#include "engine/ui/builders.h"
#include "game/scenes/style.h"

namespace bt {

namespace {
constexpr Color kCoinColor{1.0f, 0.8f, 0.2f, 1};
constexpr Color kGoldColor{1.0f, 0.6f, 0.1f, 1};
// Positions are offsets from this corner, so negative values lead into the screen: coins 90 down,
// gold 180.
constexpr Vec2 kTopRight{1, 1};
}  // namespace

CoinManager& buildWalletDisplay(Object& canvas, GameState& state) {
  Object& wallet = canvas.createChild("Wallet");
  auto& manager = wallet.add<CoinManager>(state);
  // The manager keeps this address, so the sound object has to stay alive as long as the manager
  // uses it.
  manager.coinSound = &wallet.createChild("CoinSound")
                           .add<AudioSource>(SoundSettings{.clip = "coin", .playOnEnable = false});
  ui::panel(canvas, "CoinIcon", {{-330, -90}, {76, 76}, kTopRight}, kCoinColor)
      .get<Image>()
      ->sprite = "coin";
  manager.coinTXT = &ui::text(canvas, "CoinValue", {{-170, -90}, {220, 80}, kTopRight}, "0", 64);
  ui::panel(canvas, "GoldIcon", {{-330, -180}, {68, 68}, kTopRight}, kGoldColor)
      .get<Image>()
      ->sprite = "star";
  manager.goldTXT = &ui::text(canvas, "GoldValue", {{-170, -180}, {220, 70}, kTopRight}, "0", 54);
  // Nothing pays gold yet: a balance that always reads 0 says why.
  ui::text(canvas, "GoldNote", {{-250, -240}, {330, 44}, kTopRight}, "GOLD STARS: SOON", 30,
           style::kSoftText);
  return manager;
}

}  // namespace bt
