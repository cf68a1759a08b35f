#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace bt {
namespace {

using test::Game;

// A part of a screen that its behaviours were wired to is destroyed (as an effect's clean-up or
// a later change might); the control that reaches for it still works, and the screen goes on.
struct LostPart {
  const char* scene;
  const char* part;
  const char* control;
  const char* stillThere;  // an element the click shows, that the lost part did not hold
};

const LostPart kLostParts[] = {
    {"Menu", "RulesPanel", "RulesButton", "VsCpuButton"},
    {"Menu", "AdsPanel", "AdsButton", "AdsButton"},
    {"SettingsMenu", "LowButton", "UltraButton", "UltraButton"},
    {"LevelSelect", "PurchasePanel", "Map2Button", "Map2Button"},
};

TEST(LostPartTest, AControlWhoseWiredPartWasDestroyedStillWorks) {
  for (const LostPart& c : kLostParts) {
    Game game;
    game.prefs().setFloat("Coins", 5000);
    game.open(c.scene);
    game.seconds(2);
    game.engine.destroy(game.object(c.part));
    game.frames(1);
    ASSERT_EQ(game.find(c.part), nullptr) << c.part;
    game.click(c.control);
    game.seconds(1);
    EXPECT_TRUE(game.active(c.stillThere)) << c.scene << " without " << c.part;
  }
}

}  // namespace
}  // namespace bt
