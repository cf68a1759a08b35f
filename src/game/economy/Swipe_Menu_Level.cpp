#include "game/economy/Swipe_Menu_Level.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/scroll_strip.h"
#include "engine/ui/widgets.h"
#include "game/economy/general_number.h"
#include "game/economy/snap_points.h"
#include "game/settings/pref_keys.h"

namespace bt {

namespace {

constexpr Color kRefusedTint{1, 1, 1, 0.5f};
constexpr Color kBoughtTint{1, 1, 1, 1};

const ArenaOffer& offerFor(int arena) { return kArenaOffers[static_cast<std::size_t>(arena - 2)]; }

std::string selectLine(int arena) { return "Selected Map: " + std::to_string(arena); }

}  // namespace

std::span<const Operation> Swipe_Menu_Level::operations() const {
  static constexpr Operation kOps[] = {
      op<&Swipe_Menu_Level::SelectMap1>("SelectMap1"),
      op<&Swipe_Menu_Level::SelectMap<2>>("SelectMap2"),
      op<&Swipe_Menu_Level::SelectMap<3>>("SelectMap3"),
      op<&Swipe_Menu_Level::SelectMap<4>>("SelectMap4"),
      op<&Swipe_Menu_Level::SelectMap<5>>("SelectMap5"),
      op<&Swipe_Menu_Level::EnablePurchasePanel>("EnablePurchasePanel"),
      op<&Swipe_Menu_Level::PurchaseMaps>("PurchaseMaps"),
      op<&Swipe_Menu_Level::NoPurchase>("NoPurchase"),
      op<&Swipe_Menu_Level::GoToMenuAfterMapChooser>("GoToMenuAfterMapChooser"),
  };
  return kOps;
}

void Swipe_Menu_Level::update() {
  if (defaultLVL) defaultLVL->text = std::to_string(state_.settings.mappa / 2);
  glideAndSize();
  for (int arena = 2; arena <= 5; ++arena)
    state_.unlocks.of(arena) = engine().prefs().getInt(keys::kUnlockMap[arena - 2], kLocked);
  showLocks();
}

void Swipe_Menu_Level::glideAndSize() {
  const auto cards = object().children();
  pos = snapPoints(cards.size());
  if (!scrollbar) return;
  if (engine().input().pointerHeld()) {
    scroll_pos = scrollbar->value();
  } else if (const auto i = cardOwning(scroll_pos, pos)) {
    const float v = scrollbar->value();
    scrollbar->setValue(v + (pos[*i] - v) * kGlide);
  }
  const auto centre = cardOwning(scroll_pos, pos);
  if (!centre) return;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Transform& t = cards[i]->transform();
    const Vec3 s = t.localScale();
    if (i == *centre) {
      t.setLocalScale({1, 1, 0});
      continue;
    }
    const float to = kSideCardScale;
    t.setLocalScale({s.x + (to - s.x) * kGlide, s.y + (to - s.y) * kGlide, 0});
  }
}

void Swipe_Menu_Level::showLocks() {
  const Button* reference = button(3);
  if (!reference) return;
  for (int arena = 2; arena <= 5; ++arena) {
    const int state = state_.unlocks.of(arena);
    Button* b = button(arena);
    if (!b || (state != kUnlocked && state != kLocked)) continue;
    const Color tint = state == kUnlocked ? enableColor : disableColor;
    ButtonColors c = reference->colors;
    c.normal = c.pressed = c.selected = tint;
    b->colors = c;
    if (Object* label = lockLabel(arena)) label->setActive(state == kLocked);
  }
}

void Swipe_Menu_Level::choose(int arena) {
  state_.settings.mappa = 2 * arena;
  engine().prefs().setInt(keys::kDefMap, 2 * arena);
  engine().log().line(selectLine(arena));
}

void Swipe_Menu_Level::SelectMap1() { choose(1); }

bool Swipe_Menu_Level::canPay(const ArenaOffer& offer) const {
  return state_.wallet.coin >= offer.price;
}

void Swipe_Menu_Level::refuse(const ArenaOffer& offer) {
  engine().log().line(offer.refusal);
  if (Button* b = button(offer.arena)) b->colors.normal = b->colors.pressed = kRefusedTint;
  if (error) error->play();
}

void Swipe_Menu_Level::selectPaid(int arena) {
  const ArenaOffer& offer = offerFor(arena);
  mapPrize = offer.price;
  mapToBuy = arena;
  const int unlock = state_.unlocks.of(arena);
  if (unlock == kLocked) {
    // Whole balances make this the same as refusing at price − 1 or less; a fraction of a coin
    // short is still short, and a balance that is no number (a damaged save) buys nothing.
    if (!canPay(offer)) return refuse(offer);
    return EnablePurchasePanel();
  }
  if (unlock != kUnlocked) return;
  if (Object* label = lockLabel(arena)) label->setActive(false);
  choose(arena);
}

void Swipe_Menu_Level::EnablePurchasePanel() {
  if (purchasePanel) purchasePanel->setActive(true);
  if (purchaseText)
    purchaseText->text =
        "this map costs " + generalNumber(mapPrize) + " Coins, do you want to buy it?";
}

void Swipe_Menu_Level::PurchaseMaps() {
  if (mapToBuy < 2 || mapToBuy > 5) return;
  const ArenaOffer& offer = offerFor(mapToBuy);
  if (purchasePanel) purchasePanel->setActive(false);
  // The panel was opened for enough coins, but a later press may have changed the arena it
  // stands for: never sell an arena twice, nor one the balance cannot pay.
  if (state_.unlocks.of(mapToBuy) == kUnlocked) return choose(mapToBuy);
  if (!canPay(offer)) return refuse(offer);
  if (Button* b = button(mapToBuy)) {
    ButtonColors c = button(2) ? button(2)->colors : b->colors;
    c.normal = c.pressed = kBoughtTint;
    b->colors = c;
  }
  if (success) success->play();
  engine().log().line(offer.purchase);
  // The wallet follows the saved balance at once, so a second purchase before the next refresh
  // pays from what is left.
  state_.wallet.coin -= offer.price;
  engine().prefs().setFloat(keys::kCoins, state_.wallet.coin);
  engine().prefs().setInt(keys::kUnlockMap[mapToBuy - 2], kUnlocked);
  state_.unlocks.of(mapToBuy) = kUnlocked;
  if (Object* label = lockLabel(mapToBuy)) label->setActive(false);
  choose(mapToBuy);
}

void Swipe_Menu_Level::NoPurchase() {
  if (purchasePanel) purchasePanel->setActive(false);
}

void Swipe_Menu_Level::GoToMenuAfterMapChooser() { engine().loadScene("Menu"); }

}  // namespace bt
