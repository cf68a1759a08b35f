/*
 * Checks that the menu music lives across scenes as a single object, ends where it should and
 * starts again with the next menu, and that the sound switch holds all sound and is remembered.
 * The first tests change scenes in one simulated game and count how often a sound was started;
 * these counts are totals, so a second start of the music reads as 2. The last test runs the whole
 * program twice, with the saved preference as the only link between the runs.
 */
#include <string>

#include "engine/core/audio_source.h"
#include "support/game_fixture.h"
#include "support/program_run.h"

namespace bt::test {
namespace {

using MenuMusicTest = GameTest;

TEST_F(MenuMusicTest, PlaysOnceAcrossScenesAndAReopenedMenuNeverDoublesIt) {
  open("Menu");
  // This reference is used again after four changes of scene, which works only because the track's
  // object is kept across them.
  auto& track = component<AudioSource>("MainMenuTrack");
  EXPECT_TRUE(track.isPlaying());
  open("SettingsMenu");
  open("Menu");
  open("LevelSelect");
  open("Menu");
  frames(2);
  EXPECT_EQ(played("menu-music"), 1);
  // The play count alone would miss a second, silent copy of the music object, so the tagged
  // objects are counted too.
  EXPECT_EQ(engine.findAllWithTag("music").size(), 1u);
  EXPECT_TRUE(track.isPlaying());
}

TEST_F(MenuMusicTest, ArenaStartEndsTheMusicAndTheNextMenuStartsItAgain) {
  open("Menu");
  open("Level_01");
  // The old track is looked for only after a frame has run in the arena.
  frames(1);
  EXPECT_EQ(engine.find("MainMenuTrack", true), nullptr);
  EXPECT_FALSE(audio->playing(1));
  open("Menu");
  EXPECT_EQ(played("menu-music"), 2);
  EXPECT_TRUE(component<AudioSource>("MainMenuTrack").isPlaying());
}

TEST_F(MenuMusicTest, NoConnectionScreenDropsMusicAndCheckSoTheMenuMakesThemAfresh) {
  open("Menu");
  // Whatever carries the connectivity check, it is kept under this name across scenes.
  if (!engine.find("CheckConnections", true))
    engine.keepAcrossScenes(engine.scene().create("CheckConnections"));
  // Both kept objects exist at this point, so their absence below is the work of this screen.
  open("NoConnections");
  frames(1);
  EXPECT_EQ(engine.find("MainMenuTrack", true), nullptr);
  EXPECT_EQ(engine.find("CheckConnections", true), nullptr);
  EXPECT_FALSE(audio->playing(1));
  click("MenuButton");
  frames(1);
  EXPECT_EQ(engine.scene().name(), "Menu");
  EXPECT_EQ(played("menu-music"), 2);
  EXPECT_TRUE(component<AudioSource>("MainMenuTrack").isPlaying());
}

TEST_F(MenuMusicTest, NoConnectionScreenWithNothingToDropIsFine) {
  // Opened without a menu before it, so there is neither music nor check to remove.
  open("NoConnections");
  frames(2);
  EXPECT_EQ(engine.scene().name(), "NoConnections");
}

using SoundSwitchTest = GameTest;

TEST_F(SoundSwitchTest, SwitchHoldsAndReleasesAllSoundAndShowsIt) {
  open("Menu");
  open("SettingsMenu");
  // Looks the label up at each call, so it also reads the new label after the screen is reopened.
  // The icon reference below belongs to the first screen, which is why the icon is fetched again
  // later.
  const auto label = [&] { return object("SoundButton").findChild("Label")->get<Text>()->text; };
  Image& icon = component<Image>("SoundButton");
  EXPECT_EQ(icon.sprite, "sound-on");
  EXPECT_EQ(label(), "ON");
  click("SoundButton");
  EXPECT_TRUE(audio->paused());
  // The default of -1 tells a preference that was never saved from a saved 0.
  EXPECT_EQ(engine.prefs().getInt("SoundOn", -1), 0);
  EXPECT_EQ(icon.sprite, "sound-off");
  EXPECT_EQ(label(), "OFF") << "the player reads the state, whatever the picture";
  open("SettingsMenu");
  EXPECT_EQ(component<Image>("SoundButton").sprite, "sound-off");
  EXPECT_EQ(label(), "OFF");
  click("SoundButton");
  EXPECT_FALSE(audio->paused());
  EXPECT_EQ(engine.prefs().getInt("SoundOn", -1), 1);
  EXPECT_EQ(component<Image>("SoundButton").sprite, "sound-on");
  EXPECT_EQ(label(), "ON");
}

// The switch's own click is heard when it turns the sound on, and not when it turns it off.
TEST_F(SoundSwitchTest, TheSwitchClicksOnlyWhenItTurnsTheSoundOn) {
  open("SettingsMenu");
  // The sound is on at first, so this press turns it off and the next one turns it on.
  click("SoundButton");
  EXPECT_EQ(played("click"), 0);
  click("SoundButton");
  EXPECT_EQ(played("click"), 1);
}

// Two runs of the program on one preferences file, as a player closing and reopening the game.
class SoundAcrossRuns : public ::testing::Test {
 protected:
  std::string run(const std::string& script) {
    const RunResult r = program.play(script);
    // A check that does not stop the test, as the stopping kind cannot be used in a function that
    // returns a value.
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  }
  // One member for both runs, so the second finds the preferences the first one saved.
  Program program;
};

TEST_F(SoundAcrossRuns, SoundSwitchedOffStaysOffAtTheNextStart) {
  const std::string first =
      run("frames 2\nclick SettingsButton\nframes 2\nclick SoundButton\n"
          "frames 1\n");
  EXPECT_NE(first.find("Volume Attivato"), std::string::npos);
  const std::string second = run("frames 2\nload SettingsMenu\nframes 1\nprint prefs\n");
  // Logged by the second start from the saved value, since this script never touches the switch.
  EXPECT_NE(second.find("Volume Disattivato"), std::string::npos);
  EXPECT_EQ(second.find("Volume Attivato"), std::string::npos);
  EXPECT_NE(second.find("\"SoundOn\":0"), std::string::npos) << second;
}

}  // namespace
}  // namespace bt::test
