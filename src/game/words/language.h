#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bt {

// The languages the labels are drawn in. English is the game's own: its labels are written in it.
enum class Language { English, Italian, Spanish, French, German, Portuguese };

struct LanguageInfo {
  Language language;
  std::string_view code;       // ISO 639-1, as --lang and the saved "Language" take it
  std::string_view name;       // in itself, as the chooser offers it
  std::string_view button;     // its button's object in the settings, which scripts press
  std::string_view operation;  // what that button runs
};

inline constexpr LanguageInfo kLanguages[] = {
    {Language::English, "en", "ENGLISH", "EnglishButton", "SpeakEnglish"},
    {Language::Italian, "it", "ITALIANO", "ItalianButton", "SpeakItalian"},
    {Language::Spanish, "es", "ESPAÑOL", "SpanishButton", "SpeakSpanish"},
    {Language::French, "fr", "FRANÇAIS", "FrenchButton", "SpeakFrench"},
    {Language::German, "de", "DEUTSCH", "GermanButton", "SpeakGerman"},
    {Language::Portuguese, "pt", "PORTUGUÊS", "PortugueseButton", "SpeakPortuguese"},
};
inline constexpr int kLanguageCount = static_cast<int>(std::size(kLanguages));
// A language's row stands at its number: the table of words keeps its columns in this order.
static_assert([] {
  for (int k = 0; k < kLanguageCount; ++k)
    if (kLanguages[k].language != static_cast<Language>(k)) return false;
  return true;
}());

const LanguageInfo& infoOf(Language language);
// "en, it, …": the codes, for a message that lists them.
std::string languageCodes();
// The language of a code exactly as kLanguages writes it.
std::optional<Language> languageOfCode(std::string_view code);
// The language of a system's or browser's locale name ("pt_BR.UTF-8", "de-AT", "fr"), by its
// language part in any case; none for a language the labels are not drawn in ("C", "ja_JP").
std::optional<Language> languageOfLocale(std::string_view locale);

}  // namespace bt
