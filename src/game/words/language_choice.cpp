/*
 * Applies, saves and reads back the language of the labels. Choosing one stores its code and then
 * speaks it, while speaking alone leaves the saved choice untouched. Reading the saved choice
 * applies nothing: the caller has to speak it.
 */
#include "game/words/language_choice.h"

#include "engine/core/engine_access.h"
#include "engine/prefs/preferences.h"
#include "game/settings/pref_keys.h"
#include "game/words/words.h"

namespace bt {

void speakLanguage(EngineAccess& engine, GameState& state, Language language) {
  state.language = language;
  if (language == Language::English) {
    engine.wording().use(nullptr);  // the labels are written in it
    return;
  }
  // The language is captured by value, because the parameter is gone when later labels are worded.
  engine.wording().use([language](std::string_view text) { return sayIn(language, text); });
}

void chooseLanguage(EngineAccess& engine, GameState& state, Language language) {
  engine.prefs().setText(keys::kLanguage, std::string(infoOf(language).code));
  speakLanguage(engine, state, language);
}

Language savedLanguage(EngineAccess& engine) {
  const Preferences& prefs = engine.prefs();
  if (!prefs.has(keys::kLanguage)) return Language::English;
  const std::string code = prefs.getText(keys::kLanguage, "");
  // The match is exact, so a saved "EN" is reported and English used.
  if (const auto language = languageOfCode(code)) return *language;
  engine.diagnostic("saved Language '" + code + "' is none of " + languageCodes() +
                    "; English is used");
  return Language::English;
}

std::optional<Language> firstOfOurs(std::span<const std::string> locales) {
  for (const std::string& locale : locales)
    if (const auto language = languageOfLocale(locale)) return language;
  return std::nullopt;
}

}  // namespace bt
