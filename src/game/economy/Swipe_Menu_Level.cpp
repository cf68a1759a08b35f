/*
 * Runs the arena chooser: moves and sizes the cards, reloads which arenas are unlocked, and
 * handles choosing and buying. update does the strip first, then reads the saved unlocks, then
 * paints the locks from them. A press enters through a SelectMap operation into select, which
 * chooses an open arena, refuses one the coins cannot pay for, or opens the panel, where
 * PurchaseMaps or NoPurchase answers. mapToBuy carries the arena from the press to the purchase.
 * Arena numbers start at 1, and the saved choice is twice the number.
 */
#include "game/economy/Swipe_Menu_Level.h"

#include <string>
#include <utility>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/scroll_strip.h"
#include "engine/ui/widgets.h"
#include "game/arenas/catalogue.h"
#include "game/economy/coin_shortfall.h"
#include "game/economy/general_number.h"
#include "game/economy/snap_points.h"
#include "game/presentation/ArenaCard.h"
#include "game/settings/pref_keys.h"

namespace bt {

namespace {

constexpr Color kRefusedTint{1, 1, 1, 0.5f};
constexpr Color kBoughtTint{1, 1, 1, 1};

// The cards whose colours the tints start from.
constexpr int kLockTintSource = 3;
constexpr int kBoughtTintSource = 2;

const ArenaOffer& offerFor(int arena) { return arenaRow(arena).offer; }

std::string selectLine(int arena) { return "Selected Map: " + std::to_string(arena); }

template <std::size_t... I>
constexpr auto operationTable(std::index_sequence<I...>) {
  // Indices start at 0 and arenas at 1, so I = 0 pairs SelectMap for arena 1 with the name on the
  // first arena's card. The table grows with kArenaCount by itself.
  return std::array{
      op<&Swipe_Menu_Level::SelectMap<static_cast<int>(I) + 1>>(kArenas[I].card.select)...,
      op<&Swipe_Menu_Level::EnablePurchasePanel>("EnablePurchasePanel"),
      op<&Swipe_Menu_Level::PurchaseMaps>("PurchaseMaps"),
      op<&Swipe_Menu_Level::NoPurchase>("NoPurchase"),
      op<&Swipe_Menu_Level::GoToMenuAfterMapChooser>("GoToMenuAfterMapChooser"),
  };
}

}  // namespace

std::span<const Operation> Swipe_Menu_Level::operations() const {
  static constexpr auto kOps = operationTable(std::make_index_sequence<kArenaCount>{});
  return kOps;
}

void Swipe_Menu_Level::update() {
  // choose stores twice the arena number, so 6 shows as 3.
  if (defaultLVL) defaultLVL->text = std::to_string(state_.settings.mappa / 2);
  glideAndSize();
  // The preferences are the record: an unlock that is not saved there would be locked again on the
  // next frame.
  for (const Arena& a : kArenas)
    state_.unlocks.of(a.rules.number) =
        a.offer.free() ? kUnlocked : engine().prefs().getInt(a.offer.unlockKey, kLocked);
  showLocks();
}

void Swipe_Menu_Level::glideAndSize() {
  // This local list of child objects hides the member cards, which holds the ArenaCard handles.
  const auto cards = object().children();
  pos = snapPoints(cards.size());
  if (!scrollbar) return;
  followFocus();
  // While the pointer is held the strip leads and scroll_pos follows; after that the strip covers
  // a tenth of the remaining way each frame, such as 0.2 to 0.25 on the way to 0.7.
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
      // The middle card takes full size at once; the others ease to 0.8, from 1 to 0.98 in the
      // first frame.
      t.setLocalScale({1, 1, 0});
      continue;
    }
    const float to = kSideCardScale;
    t.setLocalScale({s.x + (to - s.x) * kGlide, s.y + (to - s.y) * kGlide, 0});
  }
}

// A card the keyboard's focus moves to glides to the middle, as a swipe to it would.
void Swipe_Menu_Level::followFocus() {
  const Object* focus = engine().focus().focused();
  // Acts only when the focus moves, so a focus that stays put does not pull the strip back after a
  // swipe.
  if (focus == lastFocus_) return;
  lastFocus_ = focus;
  const auto cards = object().children();
  // Climbs from the focused object through its parents, so focus on a button inside a card counts
  // as that card.
  for (std::size_t i = 0; i < cards.size() && i < pos.size(); ++i)
    for (const Object* o = focus; o; o = o->parent())
      if (o == cards[i].get()) scroll_pos = pos[i];
}

void Swipe_Menu_Level::showLocks() {
  const Button* reference = button(kLockTintSource);
  if (!reference) return;
  for (const Arena& a : kArenas) {
    if (a.offer.free()) continue;
    const int arena = a.rules.number;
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

bool Swipe_Menu_Level::canPay(const ArenaOffer& offer) const {
  return state_.wallet.coin >= offer.price;
}

void Swipe_Menu_Level::refuse(int arena) {
  engine().log().line(offerFor(arena).refusal);
  if (Button* b = button(arena)) b->colors.normal = b->colors.pressed = kRefusedTint;
  if (error) error->play();
  if (ArenaCard* c = card(arena))
    c->refuse(coinsMissing(state_.wallet.coin, offerFor(arena).price));
}

void Swipe_Menu_Level::select(int arena) {
  const ArenaOffer& offer = offerFor(arena);
  if (offer.free()) return choose(arena);
  // Noted before the lock is checked, as the panel's text and PurchaseMaps read them later. The
  // charge itself uses the offer's price, not mapPrize.
  mapPrize = offer.price;
  mapToBuy = arena;
  const int unlock = state_.unlocks.of(arena);
  if (unlock == kLocked) {
    // Whole balances make this the same as refusing at price − 1 or less; a fraction of a coin
    // short is still short, and a balance that is no number (a damaged save) buys nothing.
    if (!canPay(offer)) return refuse(arena);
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
  // mapToBuy is 0 until a priced arena has been pressed; that is no arena number, so nothing is
  // sold.
  if (!isArenaNumber(mapToBuy) || offerFor(mapToBuy).free()) return;
  const ArenaOffer& offer = offerFor(mapToBuy);
  if (purchasePanel) purchasePanel->setActive(false);
  // The panel was opened for enough coins, but a later press may have changed the arena it
  // stands for: never sell an arena twice, nor one the balance cannot pay.
  if (state_.unlocks.of(mapToBuy) == kUnlocked) return choose(mapToBuy);
  if (!canPay(offer)) return refuse(mapToBuy);
  if (Button* b = button(mapToBuy)) {
    const Button* source = button(kBoughtTintSource);
    ButtonColors c = source ? source->colors : b->colors;
    c.normal = c.pressed = kBoughtTint;
    b->colors = c;
  }
  if (success) success->play();
  if (ArenaCard* c = card(mapToBuy)) c->celebrate();
  engine().log().line(offer.purchase);
  // The wallet follows the saved balance at once, so a second purchase before the next refresh
  // pays from what is left.
  state_.wallet.coin -= offer.price;
  // Both saves are needed, since the wallet and the unlocks are reloaded from the preferences.
  // With 500 coins and a price of 300, 200 is saved here.
  engine().prefs().setFloat(keys::kCoins, state_.wallet.coin);
  engine().prefs().setInt(offer.unlockKey, kUnlocked);
  state_.unlocks.of(mapToBuy) = kUnlocked;
  if (Object* label = lockLabel(mapToBuy)) label->setActive(false);
  choose(mapToBuy);
}

void Swipe_Menu_Level::NoPurchase() {
  if (purchasePanel) purchasePanel->setActive(false);
}

void Swipe_Menu_Level::GoToMenuAfterMapChooser() { engine().loadScene("Menu"); }

}  // namespace bt
