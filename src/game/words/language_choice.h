#pragma once
#include <optional>
#include <span>
#include <string>

#include "game/game_state.h"
#include "game/words/language.h"

namespace bt {

class EngineAccess;

// Draws every label in `language` from now on, for this run only.
void speakLanguage(EngineAccess& engine, GameState& state, Language language);
// The player's choice in the settings: saved, and spoken from now on.
void chooseLanguage(EngineAccess& engine, GameState& state, Language language);
// The saved choice; English where there is none, or where it names none of the languages (which
// is said on standard error).
Language savedLanguage(EngineAccess& engine);
// The first of a system's locales, most wanted first, that is one of the labels' languages.
std::optional<Language> firstOfOurs(std::span<const std::string> locales);

}  // namespace bt
