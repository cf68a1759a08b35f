#include "game/scenes/wallet_display.h"

#include "engine/core/audio_source.h"
#include "engine/core/color.h"
#include "engine/ui/builders.h"
#include "game/scenes/style.h"

namespace bt {

namespace {
constexpr Color kCoinColor{1.0f, 0.8f, 0.2f, 1};
constexpr Color kGoldColor{1.0f, 0.6f, 0.1f, 1};
constexpr Color kPlate{0.03f, 0.04f, 0.12f, 0.5f};

// The wallet's own frame: x from the plate's left edge, y down from the screen's top.
constexpr float kPlateWidth = 360;
constexpr float kEdgeGap = 24;
constexpr float kIconX = 62;
constexpr float kDigitsX = 222;  // middle of the digits' box
constexpr float kDigitsWidth = 230;
constexpr float kCoinY = -78;
constexpr float kGoldY = -158;
// The balance text waits in a slot of its own: the menu's entry puts it at local X 565 and
// springs it back, which in the slot is a short spring of the digits on their plate, so the
// balance can be read from the first frame.
constexpr float kSlotRestX = 535;

Vec2 anchorOf(WalletCorner corner) {
  return corner == WalletCorner::TopLeft ? Vec2{-1, 1} : Vec2{1, 1};
}

// The plate's left edge from the anchor.
float leftEdgeOf(WalletCorner corner) {
  return corner == WalletCorner::TopLeft ? kEdgeGap : -(kEdgeGap + kPlateWidth);
}
}  // namespace

WalletCoinPlace walletCoinPlace(WalletCorner corner) {
  return {anchorOf(corner), {leftEdgeOf(corner) + kIconX, kCoinY}};
}

CoinManager& buildWalletDisplay(Object& canvas, GameState& state, WalletCorner corner) {
  const Vec2 anchor = anchorOf(corner);
  const float left = leftEdgeOf(corner);
  Object& wallet = canvas.createChild("Wallet");
  auto& manager = wallet.add<CoinManager>(state);
  manager.coinSound = &wallet.createChild("CoinSound")
                           .add<AudioSource>(SoundSettings{.clip = "coin", .playOnEnable = false});
  Object& plate = ui::panel(
      canvas, "WalletPlate",
      {{left + kPlateWidth / 2, (kCoinY + kGoldY) / 2}, {kPlateWidth, 150}, anchor}, kPlate);
  plate.get<Image>()->catchesPointer = false;
  ui::panel(canvas, "CoinIcon", {{left + kIconX, kCoinY}, {76, 76}, anchor}, kCoinColor)
      .get<Image>()
      ->sprite = "coin";
  Object& slot = canvas.createChild("CoinSlot");
  slot.add<UiRect>(Vec2{0, 0}, anchor);
  slot.transform().setLocalPosition({left + kDigitsX - kSlotRestX, kCoinY, 0});
  manager.coinTXT = &ui::text(slot, "CoinValue", {{kSlotRestX, 0}, {kDigitsWidth, 76}}, "0", 64);
  manager.coinTXT->align = TextAlign::Left;
  ui::panel(canvas, "GoldIcon", {{left + kIconX, kGoldY}, {64, 64}, anchor}, kGoldColor)
      .get<Image>()
      ->sprite = "star";
  manager.goldTXT = &ui::text(canvas, "GoldValue",
                              {{left + kDigitsX, kGoldY}, {kDigitsWidth, 64}, anchor}, "0", 54);
  manager.goldTXT->align = TextAlign::Left;
  manager.goldTXT->color = style::kSoftText;
  return manager;
}

}  // namespace bt
