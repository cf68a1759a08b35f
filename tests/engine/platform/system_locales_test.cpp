// The desktop's languages as its environment asks for them: the first of LC_ALL, LC_MESSAGES and
// LANG that is set is the locale, GNU's LANGUAGE list goes before it, and a plain C locale (as a
// script sets to get untranslated output) asks for nothing more.
#include "engine/platform/sdl/system_locales.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace bt {
namespace {

struct Environment {
  const char* name;
  std::map<std::string, std::string> values;
  std::vector<std::string> locales;
};

const Environment kEnvironments[] = {
    {"Nothing", {}, {}},
    {"LangAlone", {{"LANG", "it_IT.UTF-8"}}, {"it_IT.UTF-8"}},
    {"MessagesOverLang", {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}}, {"fr_FR"}},
    {"AllOverEveryOther",
     {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}},
     {"es_ES"}},
    {"AnEmptyOneIsNotSet", {{"LC_ALL", ""}, {"LANG", "pt_BR"}}, {"pt_BR"}},
    {"LanguageListFirst",
     {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr_CA:fr::en"}},
     {"fr_CA", "fr", "en", "en_US.UTF-8"}},
    {"PlainCIgnoresTheList", {{"LC_ALL", "C"}, {"LANG", "de_DE"}, {"LANGUAGE", "de"}}, {"C"}},
    {"PlainCUtf8IgnoresTheList", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "it"}}, {"C.UTF-8"}},
    {"ListWithoutALocale", {{"LANGUAGE", "it"}}, {}},
};

// The environment of the case being read: a plain function reads it, as getenv would.
const std::map<std::string, std::string>* current = nullptr;

const char* readCurrent(const char* name) {
  const auto found = current->find(name);
  return found == current->end() ? nullptr : found->second.c_str();
}

TEST(EnvironmentLocales, TheLocaleTheCLibraryUsesAfterTheLanguageList) {
  for (const Environment& e : kEnvironments) {
    current = &e.values;
    EXPECT_EQ(environmentLocales(readCurrent), e.locales) << e.name;
  }
  current = nullptr;
}

}  // namespace
}  // namespace bt
