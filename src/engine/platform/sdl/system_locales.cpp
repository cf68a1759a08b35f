/*
 * Turns the environment's locale variables, or failing them SDL's list, into language names
 * ordered by preference; names are passed on as written, with any encoding suffix or duplicate
 * left in.
 */
#include "engine/platform/sdl/system_locales.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace bt {

namespace {

bool isPlainC(std::string_view locale) {
  return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

std::vector<std::string> environmentLocales(EnvironmentReader read) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = read(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  std::vector<std::string> locales;
  if (locale.empty()) return locales;
  const char* list = read("LANGUAGE");
  // With LANG=de_DE.UTF-8 and LANGUAGE=fr_CA::fr the pieces are fr_CA, an empty one that is
  // skipped, and fr; de_DE.UTF-8 then goes last.
  for (std::string_view rest = list && !isPlainC(locale) ? list : ""; !rest.empty();) {
    const std::size_t colon = std::min(rest.find(':'), rest.size());
    if (colon > 0) locales.emplace_back(rest.substr(0, colon));
    // The last piece has no colon, so the step is clamped: remove_prefix must not go past the end.
    rest.remove_prefix(std::min(colon + 1, rest.size()));
  }
  locales.emplace_back(locale);
  return locales;
}

std::vector<std::string> systemLocales() {
  std::vector<std::string> locales =
      environmentLocales([](const char* name) -> const char* { return std::getenv(name); });
  if (!locales.empty()) return locales;
  if (SDL_Locale* asked = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = asked; l->language; ++l)
      locales.push_back(l->country ? std::string(l->language) + "_" + l->country : l->language);
    SDL_free(asked);
  }
  return locales;
}

}  // namespace bt
