// Capitals of the labels' languages: accented letters keep their accents, the sharp s is written
// SS and the ligature œ has its own capital; what is no letter, or no UTF-8, stays as it was.
#include <gtest/gtest.h>

#include "engine/ui/widgets.h"

namespace bt {
namespace {

struct Capitals {
  const char* text;
  const char* capitals;
};

const Capitals kCases[] = {
    {"this map costs 1500 Coins, do you want to buy it?",
     "THIS MAP COSTS 1500 COINS, DO YOU WANT TO BUY IT?"},
    {"cette arène coûte 1500 pièces, veux-tu l'acheter ?",
     "CETTE ARÈNE COÛTE 1500 PIÈCES, VEUX-TU L'ACHETER ?"},
    {"¿quieres comprarla? ñ", "¿QUIERES COMPRARLA? Ñ"},
    {"Münzen für die Straße", "MÜNZEN FÜR DIE STRASSE"},
    {"cœur, l'haÿ", "CŒUR, L'HAŸ"},
    {"esta arena custa 1500 moedas, quer comprá-la? ção",
     "ESTA ARENA CUSTA 1500 MOEDAS, QUER COMPRÁ-LA? ÇÃO"},
    {"ÀÉÎÕÜ stay, ÷ and × are signs", "ÀÉÎÕÜ STAY, ÷ AND × ARE SIGNS"},
    {"caff\xC3", "CAFF\xC3"},
    {"\xFF\xFEok", "\xFF\xFEOK"},
    {"", ""},
};

TEST(Capitals, EveryLetterOfTheLanguagesHasItsCapital) {
  for (const Capitals& c : kCases) EXPECT_EQ(capitalsOf(c.text), c.capitals) << c.text;
}

}  // namespace
}  // namespace bt
