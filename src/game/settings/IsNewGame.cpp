/*
 * Writes the player's choice as "Yes" or "No" under one preference key. Starting the scene already
 * records "Yes", so "No" stands only once SetContinueGame has run after that.
 */
#include "game/settings/IsNewGame.h"

#include "engine/core/engine_access.h"
#include "engine/prefs/preferences.h"
#include "game/settings/pref_keys.h"

namespace bt {

std::span<const Operation> IsNewGame::operations() const {
  static constexpr Operation kOps[] = {
      op<&IsNewGame::SetNewGame>("SetNewGame"),
      op<&IsNewGame::SetNewResetGame>("SetNewResetGame"),
      op<&IsNewGame::SetContinueGame>("SetContinueGame"),
  };
  return kOps;
}

void IsNewGame::record(std::string_view value) {
  Preferences& prefs = engine().prefs();
  prefs.setText(keys::kNewGame, value);
  // The value is read back from the preferences, so the log shows what was stored.
  engine().log().line("NewGame " + prefs.getText(keys::kNewGame, ""));
}

void IsNewGame::SetNewGame() { record("Yes"); }

void IsNewGame::SetNewResetGame() {
  record("Yes");
  engine().loadScene("Menu");
}

void IsNewGame::SetContinueGame() {
  engine().prefs().remove(keys::kNewGame);
  record("No");
}

}  // namespace bt
