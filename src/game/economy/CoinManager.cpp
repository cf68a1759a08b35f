/*
 * Keeps coins and gold in step between the saved preferences, the run's wallet and the labels on
 * screen. Changes go to the wallet and are saved in the same call, since update overwrites the
 * wallet from the saved values every frame.
 */
#include "game/economy/CoinManager.h"

#include "engine/core/audio_source.h"
#include "engine/core/engine_access.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets.h"
#include "game/economy/general_number.h"
#include "game/settings/pref_keys.h"

namespace bt {

std::span<const Operation> CoinManager::operations() const {
  static constexpr Operation kOps[] = {
      op<&CoinManager::IncreaseCoin>("IncreaseCoin"),
      op<&CoinManager::DecreaseCoin>("DecreaseCoin"),
      op<&CoinManager::IncreaseGold>("IncreaseGold"),
      op<&CoinManager::DecreaseGold>("DecreaseGold"),
  };
  return kOps;
}

void addCoins(EngineAccess& engine, GameState& state, float amount) {
  // Only gains are spoken: DecreaseCoin passes -10 through here, which takes a balance of 50 to 40
  // silently.
  if (amount > 0) engine.announcer().say(generalNumber(amount) + " coins gained");
  state.wallet.coin += amount;
  engine.prefs().setFloat(keys::kCoins, state.wallet.coin);
}

void CoinManager::update() {
  Wallet& w = state_.wallet;
  w.coin = engine().prefs().getFloat(keys::kCoins, 0);
  w.gold = engine().prefs().getFloat(keys::kGold, 0);
  // Must come before shownCoins_ takes the new balance, or a gain could never be seen. A fall or
  // an unchanged balance makes no sound.
  if (coinSound && shownCoins_ && w.coin > *shownCoins_) coinSound->play();
  shownCoins_ = w.coin;
  if (coinTXT) coinTXT->text = generalNumber(w.coin);
  if (goldTXT) goldTXT->text = generalNumber(w.gold);
}

void CoinManager::IncreaseCoin() { addCoins(engine(), state_, increaseby10); }
void CoinManager::DecreaseCoin() { addCoins(engine(), state_, -decreaseby10); }

void CoinManager::IncreaseGold() {
  state_.wallet.gold += increaseby10;
  engine().prefs().setFloat(keys::kGold, state_.wallet.gold);
}

void CoinManager::DecreaseGold() {
  state_.wallet.gold -= decreaseby10;
  engine().prefs().setFloat(keys::kGold, state_.wallet.gold);
}

}  // namespace bt
