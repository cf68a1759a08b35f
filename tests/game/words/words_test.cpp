// The table of words: a label said in each language, its numbers kept; English and anything the
// table does not know left as written; and locale names read as the system writes them.
#include "game/words/words.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/words/language_choice.h"
#include "support/case_names.h"

namespace bt {
namespace {

// A small table of its own, with a word missing and a row whose places do not match.
constexpr LabelWords kFixture[] = {
    {"PLAY", {"GIOCA", "JUGAR", "JOUER", "SPIELEN", "JOGAR"}},
    {"WATCH AD +{}", {"GUARDA VIDEO +{}", "", "VOIR UNE PUB +{}", "WERBUNG +{}", ""}},
    {"{} : {}", {"{} a {}", "{} a {}", "{} à {}", "{} zu {}", "{} a {}"}},
    {"Score O: {}", {"Punti O: {}", "", "", "", ""}},
    {"{} LEFT", {"ANCORA", "", "", "", ""}},
    {"3D TIC-TAC-TOE", {"TRIS 3D", "", "", "", ""}},
};

struct Saying {
  const char* name;
  Language language;
  const char* text;
  const char* said;
};

const Saying kSayings[] = {
    {"AWordOfTheTable", Language::German, "PLAY", "SPIELEN"},
    {"EnglishAsWritten", Language::English, "PLAY", "PLAY"},
    {"ANumberPutBack", Language::French, "WATCH AD +150", "VOIR UNE PUB +150"},
    {"TwoNumbersInOrder", Language::German, "3 : 12", "3 zu 12"},
    {"ANumberBelowZero", Language::Italian, "Score O: -2147483648", "Punti O: -2147483648"},
    {"AMissingWordIsEnglish", Language::Spanish, "WATCH AD +150", "WATCH AD +150"},
    {"AnUnknownTextAsWritten", Language::Italian, "Dosis ExtraBold", "Dosis ExtraBold"},
    {"ANumberAloneAsWritten", Language::Italian, "1500", "1500"},
    {"AWholeRowWithDigitsBeforeItsPattern", Language::Italian, "3D TIC-TAC-TOE", "TRIS 3D"},
    // Words that lost the number's place would say a wrong count: English says the right one.
    {"WordsWithoutThePlaceAreNotSaid", Language::Italian, "5 LEFT", "5 LEFT"},
    {"AnEmptyText", Language::French, "", ""},
};

class SayIn : public ::testing::TestWithParam<Saying> {};

TEST_P(SayIn, SaysTheRowsWordsWithItsNumbers) {
  const Saying& s = GetParam();
  EXPECT_EQ(sayIn(s.language, s.text, kFixture), s.said);
}

INSTANTIATE_TEST_SUITE_P(Cases, SayIn, ::testing::ValuesIn(kSayings),
                         [](const auto& info) { return std::string(info.param.name); });

int places(std::string_view words) {
  int n = 0;
  for (std::size_t at = words.find("{}"); at != std::string_view::npos;
       at = words.find("{}", at + 2))
    ++n;
  return n;
}

// A row written twice would hide the second; words with another count of places than the
// English would never be said.
TEST(LabelWordsTable, EachRowOnceWithTheEnglishPlacesInEveryLanguage) {
  std::set<std::string_view> seen;
  for (const LabelWords& row : kLabelWords) {
    EXPECT_TRUE(seen.insert(row.english).second) << row.english << " twice";
    for (const std::string_view words : row.others)
      if (!words.empty()) {
        EXPECT_EQ(places(words), places(row.english)) << row.english << " / " << words;
      }
  }
}

struct Locale {
  const char* locale;
  std::optional<Language> language;
};

const Locale kLocales[] = {
    {"it_IT.UTF-8", Language::Italian}, {"pt-BR", Language::Portuguese},
    {"pt_PT", Language::Portuguese},    {"de_AT.UTF-8@euro", Language::German},
    {"FR", Language::French},           {"es", Language::Spanish},
    {"en_GB", Language::English},       {"C", std::nullopt},
    {"C.UTF-8", std::nullopt},          {"POSIX", std::nullopt},
    {"ja_JP.UTF-8", std::nullopt},      {"", std::nullopt},
    {"ita_IT", std::nullopt},           {"e", std::nullopt},
};

TEST(Locales, TheLanguagePartInAnyCaseNamesTheLanguage) {
  for (const Locale& l : kLocales) EXPECT_EQ(languageOfLocale(l.locale), l.language) << l.locale;
}

TEST(Locales, TheFirstOfTheSystemsLanguagesThatWeSpeakIsTaken) {
  const std::vector<std::string> japaneseThenFrench{"ja_JP", "C", "fr_CA", "de_DE"};
  EXPECT_EQ(firstOfOurs(japaneseThenFrench), Language::French);
  const std::vector<std::string> noneOfOurs{"ja_JP", "ko"};
  EXPECT_EQ(firstOfOurs(noneOfOurs), std::nullopt);
  EXPECT_EQ(firstOfOurs({}), std::nullopt);
}

TEST(Languages, EveryCodeReadsBackAsItsLanguage) {
  for (const LanguageInfo& l : kLanguages) {
    EXPECT_EQ(languageOfCode(l.code), l.language) << l.code;
    EXPECT_EQ(infoOf(l.language).code, l.code);
  }
  EXPECT_EQ(languageOfCode("EN"), std::nullopt);
  EXPECT_EQ(languageOfCode("en_GB"), std::nullopt);
}

}  // namespace
}  // namespace bt
