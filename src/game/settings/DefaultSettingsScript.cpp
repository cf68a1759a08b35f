/*
 * Reads the saved arena, quality and sound switch as the scene starts, and offers operations that
 * set the game mode and the new-or-continue choice. Arena, mode and choice go into the shared
 * GameState, where LevelLoader later reads the arena to open. Quality and sound are kept here as
 * plain copies, and the sound value also pauses or releases the audio service. Starting a new game
 * clears the board scores as well, which continuing leaves alone.
 */
#include "game/settings/DefaultSettingsScript.h"

#include <algorithm>

#include "engine/core/engine_access.h"
#include "engine/prefs/preferences.h"
#include "engine/services/audio.h"
#include "game/arenas/catalogue.h"
#include "game/settings/pref_keys.h"
#include "game/settings/quality_levels.h"

namespace bt {

std::span<const Operation> DefaultSettingsScript::operations() const {
  static constexpr Operation kOps[] = {
      op<&DefaultSettingsScript::SelettoreMappa>("SelettoreMappa"),
      op<&DefaultSettingsScript::SelectedQuality>("SelectedQuality"),
      op<&DefaultSettingsScript::SetVol>("SetVol"),
      op<&DefaultSettingsScript::GameMode_CPU>("GameMode_CPU"),
      op<&DefaultSettingsScript::GameMode_2P>("GameMode_2P"),
      op<&DefaultSettingsScript::StartNewGame>("StartNewGame"),
      op<&DefaultSettingsScript::Continue_Game>("Continue_Game"),
      op<&DefaultSettingsScript::Reset>("Reset"),
  };
  return kOps;
}

void DefaultSettingsScript::start() {
  SelettoreMappa();
  SelectedQuality();
  SetVol();
}

void DefaultSettingsScript::SelettoreMappa() {
  int m = engine().prefs().getInt(keys::kDefMap, keys::kDefMapDefault);
  // The loading screen opens the scene at this position: an edited or damaged value would open a
  // winner screen or no scene at all, so anything but an arena's position falls back to arena 1.
  const bool isArena = std::any_of(std::begin(kArenas), std::end(kArenas),
                                   [m](const Arena& a) { return m == 2 * a.rules.number; });
  // Only the value in use is replaced. The preference keeps what it held, so the next start
  // reports it again unless something else has written it.
  if (!isArena) {
    engine().diagnostic("saved defMap " + std::to_string(m) + " is no arena; arena 1 is selected");
    m = keys::kDefMapDefault;
  }
  // The position is twice the arena's number: 4 is logged as arena 2, and an odd value can match
  // no arena.
  state_.settings.mappa = m;
  engine().log().line("mappa " + std::to_string(m / 2));
}

void DefaultSettingsScript::SelectedQuality() {
  // This only notes and logs the saved level; the engine's own level is not set here.
  qualitySel = engine().prefs().getInt(keys::kDefQual, kDefaultQualityLevel);
  engine().log().line("Quality " + std::to_string(qualitySel));
}

void DefaultSettingsScript::SetVol() {
  const int v = engine().prefs().getInt(keys::kSoundOn, keys::kSoundOnDefault);
  setVol = v;
  // A value other than 0 or 1 leaves the sound as it is and logs nothing, though setVol still
  // takes it.
  if (v == 1) {
    engine().audio().setPaused(false);
    engine().log().line("Volume Attivato");
  } else if (v == 0) {
    engine().audio().setPaused(true);
    engine().log().line("Volume Disattivato");
  }
}

void DefaultSettingsScript::GameMode_CPU() {
  state_.settings.gameMode = 1;
  engine().log().line("GameMode Vs CPU");
}

void DefaultSettingsScript::GameMode_2P() {
  state_.settings.gameMode = 2;
  engine().log().line("GameMode Vs 2 Players");
}

void DefaultSettingsScript::StartNewGame() {
  // 0 means a new game and 1 a continued one, the reverse of what the field's name suggests.
  state_.settings.isNewGAme = 0;
  Reset();
}

void DefaultSettingsScript::Continue_Game() { state_.settings.isNewGAme = 1; }

void DefaultSettingsScript::Reset() {
  for (BoardRecord& board : state_.boards) {
    board.scoreX = 0;
    board.scoreO = 0;
  }
  // Time goes back to normal speed and step together, so a changed pace does not carry over into
  // the next match.
  engine().time().setTimeScale(1);
  engine().time().setFixedDeltaTime(Time::kDefaultFixedStep);
}

}  // namespace bt
