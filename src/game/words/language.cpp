/*
 * Finds a language's row in kLanguages by its value, its code or a system's locale name. The
 * locale lookup cuts out the language part, lowers its case and hands it to the exact code lookup.
 */
#include "game/words/language.h"

#include <algorithm>
#include <string>

namespace bt {

const LanguageInfo& infoOf(Language language) {
  for (const LanguageInfo& info : kLanguages)
    if (info.language == language) return info;
  return kLanguages[0];
}

std::string languageCodes() {
  std::string codes;
  for (const LanguageInfo& info : kLanguages) {
    if (!codes.empty()) codes += ", ";
    codes += info.code;
  }
  return codes;
}

std::optional<Language> languageOfCode(std::string_view code) {
  for (const LanguageInfo& info : kLanguages)
    if (info.code == code) return info.language;
  return std::nullopt;
}

std::optional<Language> languageOfLocale(std::string_view locale) {
  // "ll", then a region after '_' or '-', an encoding after '.', a variant after '@'.
  const std::size_t end = std::min(locale.find_first_of("_-.@"), locale.size());
  // "pt_BR.UTF-8" ends at 2 and goes on; "C" ends at 1 and gives none.
  if (end != 2) return std::nullopt;
  std::string code(locale.substr(0, end));
  std::transform(code.begin(), code.end(), code.begin(), [](char c) {
    // Done by hand for ASCII, so the process's C locale cannot change the result.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return languageOfCode(code);
}

}  // namespace bt
