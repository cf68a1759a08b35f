#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bt {

// The languages the labels are drawn in. English is the game's own: its labels are written in it.
enum class Language { English, Italian, Spanish, French, German, Portuguese };

struct LanguageInfo {
  Language language;
  std::string_view code;  // ISO 639-1, as --lang and the saved "Language" take it
  std::string_view name;  // in itself, as the chooser offers it
};

inline constexpr LanguageInfo kLanguages[] = {
    {Language::English, "en", "ENGLISH"}, {Language::Italian, "it", "ITALIANO"},
    {Language::Spanish, "es", "ESPAÑOL"}, {Language::French, "fr", "FRANÇAIS"},
    {Language::German, "de", "DEUTSCH"},  {Language::Portuguese, "pt", "PORTUGUÊS"},
};
inline constexpr int kLanguageCount = static_cast<int>(std::size(kLanguages));

const LanguageInfo& infoOf(Language language);
// "en, it, …": the codes, for a message that lists them.
std::string languageCodes();
// The language of a code exactly as kLanguages writes it.
std::optional<Language> languageOfCode(std::string_view code);
// The language of a system's or browser's locale name ("pt_BR.UTF-8", "de-AT", "fr"), by its
// language part in any case; none for a language the labels are not drawn in ("C", "ja_JP").
std::optional<Language> languageOfLocale(std::string_view locale);

}  // namespace bt
