// The back key (Escape, a phone's back gesture) on every screen does what the screen's own way
// back does; on the main menu there is none, so that a phone's back leaves the game.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "game/settings/pref_keys.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

struct BackCase {
  const char* name;
  const char* setup;   // script lines from the main menu
  const char* scene;   // where the back key leads
  const char* closed;  // a panel the back key closes, or null
};

const BackCase kScreens[] = {
    {"ArenaChooser", "call GameSettings GameMode_CPU\nload LevelSelect\nwait 1\n", "Menu", nullptr},
    {"PurchasePanel",
     "call GameSettings GameMode_CPU\nload LevelSelect\nwait 1\nclick Map2Button\nwait 1\n",
     "LevelSelect", "PurchasePanel"},
    {"Arena", "call GameSettings GameMode_2P\nload Level_01\nwait 3\n", "Menu", nullptr},
    {"WinnerScreen", "call GameSettings GameMode_CPU\nload Lv1_Winner\nwait 5\n", "Menu", nullptr},
    {"Settings", "load SettingsMenu\nwait 1\n", "Menu", nullptr},
    {"NoConnection", "load NoConnections\nwait 1\n", "Menu", nullptr},
    {"RulesPanel", "wait 3\nclick RulesButton\nwait 1\n", "Menu", "RulesPanel"},
    {"CreditsPanel", "wait 3\nclick CreditsButton\nwait 1\n", "Menu", "CreditsPanel"},
    {"CoinsPanel", "wait 3\nclick AdsButton\nwait 1\n", "Menu", "AdsPanel"},
};

class BackKey : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKey, LeadsWhereTheScreensOwnBackDoes) {
  const BackCase& c = GetParam();
  GameRun run;
  run.play("frames 1\n");
  run.engine().prefs().setFloat(keys::kCoins, 2000);  // enough to be offered an arena
  run.play(c.setup);
  Object* panel = c.closed ? run.engine().find(c.closed, true) : nullptr;
  if (c.closed) {
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << c.closed << " is not open";
  }
  EXPECT_TRUE(run.runtime().engine().answersBack());
  run.engine().input().pressBack();
  run.play("wait 1.5\n");
  EXPECT_EQ(run.sceneName(), c.scene);
  if (panel) {
    EXPECT_FALSE(panel->activeInHierarchy()) << c.closed << " stayed open";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKey, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing open, the main menu keeps no back for itself: a phone's back leaves the game.
TEST(BackKeyOnTheMainMenu, IsNotTheGames) {
  GameRun run;
  run.play("wait 3\n");
  EXPECT_FALSE(run.runtime().engine().answersBack());
  run.engine().input().pressBack();
  run.play("wait 1\n");
  EXPECT_EQ(run.sceneName(), "Menu");
}

}  // namespace
}  // namespace bt::test
