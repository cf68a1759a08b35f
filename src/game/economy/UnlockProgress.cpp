#include "game/economy/UnlockProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/arenas/catalogue.h"
#include "game/economy/general_number.h"

namespace bt {

namespace {

// The first arena, in the chooser's order, that is still for sale; none once all are bought.
const Arena* nextForSale(GameState& state) {
  for (const Arena& arena : kArenas)
    if (!arena.offer.free() && state.unlocks.of(arena.rules.number) == 0) return &arena;
  return nullptr;
}

}  // namespace

void UnlockProgress::update() {
  Vec3 at = object().transform().localPosition();
  at.x = beside && beside->activeInHierarchy() ? kAsideX : 0;
  object().transform().setLocalPosition(at);
  const Arena* next = nextForSale(state_);
  if (!next) {
    if (heading) heading->text = "ALL ARENAS UNLOCKED";
    if (name) name->text.clear();
    if (amount) amount->text.clear();
    if (fill) fill->fillAmount = 1;
    return;
  }
  const float price = next->offer.price;
  // A damaged save's balance that is no number goes no way towards it.
  const float balance = std::isnan(state_.wallet.coin) ? 0 : state_.wallet.coin;
  const float coins = std::clamp(balance, 0.0f, price);
  if (heading) heading->text = "NEXT ARENA";
  if (name) name->text = std::string(next->card.title);
  if (amount) amount->text = generalNumber(coins) + " / " + generalNumber(price);
  if (fill) fill->fillAmount = coins / price;
}

}  // namespace bt
