// The game settings that the menu's settings object loads and the choices it records.
#include <gtest/gtest.h>

#include <optional>

#include "engine/services/audio.h"
#include "game/settings/pref_keys.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

using Lines = std::vector<std::string>;

struct SavedSettings {
  const char* name;
  std::optional<int> defMap, defQual, soundOn;
  bool pausedBefore;
  Lines lines;  // what the settings object logs when the menu starts
  int mappa;
  bool pausedAfter;
  bool complains;  // a message on standard error
};

const SavedSettings kSaved[] = {
    {"FirstRun",
     {},
     {},
     {},
     true,
     {"mappa 1", "Quality 2", "Volume Attivato", "NewGame Yes"},
     2,
     false,
     false},
    {"Saved",
     8,
     0,
     0,
     false,
     {"mappa 4", "Quality 0", "Volume Disattivato", "NewGame Yes"},
     8,
     true,
     false},
    {"LastArena",
     10,
     4,
     1,
     true,
     {"mappa 5", "Quality 4", "Volume Attivato", "NewGame Yes"},
     10,
     false,
     false},
    // A sound switch that is neither on nor off leaves the sound as it was.
    {"OddSoundSwitchKeepsPaused",
     {},
     {},
     5,
     true,
     {"mappa 1", "Quality 2", "NewGame Yes"},
     2,
     true,
     false},
    {"OddSoundSwitchKeepsPlaying",
     {},
     {},
     5,
     false,
     {"mappa 1", "Quality 2", "NewGame Yes"},
     2,
     false,
     false},
    // The loading screen opens the scene at `mappa`: 7 would be a winner screen, 40 no scene.
    {"WinnerScenePosition",
     7,
     {},
     {},
     false,
     {"mappa 1", "Quality 2", "Volume Attivato", "NewGame Yes"},
     2,
     false,
     true},
    {"NoSuchScene",
     40,
     {},
     {},
     false,
     {"mappa 1", "Quality 2", "Volume Attivato", "NewGame Yes"},
     2,
     false,
     true},
};

class MenuStart : public ::testing::TestWithParam<SavedSettings> {};

TEST_P(MenuStart, LoadsTheSavedSettings) {
  const SavedSettings& s = GetParam();
  GameRun run;
  Preferences& prefs = run.engine().prefs();
  if (s.defMap) prefs.setInt(keys::kDefMap, *s.defMap);
  if (s.defQual) prefs.setInt(keys::kDefQual, *s.defQual);
  if (s.soundOn) prefs.setInt(keys::kSoundOn, *s.soundOn);
  run.engine().audio().setPaused(s.pausedBefore);
  EXPECT_EQ(run.state().settings.mappa, 0);
  EXPECT_EQ(run.state().settings.gameMode, 0);
  run.frames(1);
  EXPECT_EQ(run.lines(), s.lines);
  EXPECT_EQ(run.state().settings.mappa, s.mappa);
  EXPECT_EQ(run.engine().audio().paused(), s.pausedAfter);
  EXPECT_EQ(run.errors().find("defMap") != std::string::npos, s.complains) << run.errors();
  if (s.defMap) {
    EXPECT_EQ(prefs.getInt(keys::kDefMap, 0), *s.defMap);  // the saved value stays
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, MenuStart, ::testing::ValuesIn(kSaved),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuChoices, ModesAndTheNewGameFlag) {
  GameRun run;
  run.frames(1);
  run.lines();
  run.play(
      "call GameSettings GameMode_CPU\n"
      "call GameSettings GameMode_2P\n"
      "call GameSettings SetContinueGame\n"
      "call GameSettings SetNewGame\n"
      "call GameSettings SetContinueGame\n");
  EXPECT_EQ(run.lines(), (Lines{"GameMode Vs CPU", "GameMode Vs 2 Players", "NewGame No",
                                "NewGame Yes", "NewGame No"}));
  EXPECT_EQ(run.state().settings.gameMode, 2);
  EXPECT_EQ(run.engine().prefs().getText(keys::kNewGame, ""), "No");
}

TEST(MenuChoices, ContinueKeepsTheScores) {
  GameRun run;
  run.frames(1);
  run.state().board(3).scoreX = 4;
  run.state().board(5).scoreO = 2;
  run.engine().time().setTimeScale(0.5f);
  run.play("call GameSettings Continue_Game\n");
  EXPECT_EQ(run.state().settings.isNewGAme, 1);
  EXPECT_EQ(run.state().board(3).scoreX, 4);
  EXPECT_EQ(run.state().board(5).scoreO, 2);
  EXPECT_EQ(run.engine().time().timeScale(), 0.5f);
}

TEST(MenuChoices, NewResetGameRecordsAndOpensTheMenuAfresh) {
  GameRun run;
  run.frames(1);
  run.state().settings.gameMode = 1;
  run.lines();
  run.play("call GameSettings SetNewResetGame\nframes 1\n");
  EXPECT_EQ(run.sceneName(), "Menu");
  // The settings object of the fresh menu loads again; the game mode of the run stays.
  EXPECT_EQ(run.lines(),
            (Lines{"NewGame Yes", "mappa 1", "Quality 2", "Volume Attivato", "NewGame Yes"}));
  EXPECT_EQ(run.state().settings.gameMode, 1);
}

}  // namespace
}  // namespace bt::test
