/*
 * Checks how a quality level reaches the settings screen and the running scenes. The screen tests
 * open SettingsMenu, change the level by a click, through the engine or through the saved defQual
 * value, then compare the card's lines and the button tints with a row of kLevels; expectShown
 * does this and needs lowColors filled first. The follower tests set the level on the engine, run
 * a frame, and read post-processing, the frame cap and the optional objects. The last test starts
 * a separate run for each arena and quality and looks at whether the moving props are active.
 */
#include "engine/core/engine.h"
#include "game/arenas/catalogue.h"
#include "game/scenes/scene_list.h"
#include "game/settings/PPforQuality.h"
#include "support/game_fixture.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

using GraphicsOptionsTest = GameTest;

// All five names are walked on each check, so the four buttons that are not chosen are tested for
// the dimmed tint too.
constexpr const char* kLevelButtons[] = {"VeryLowButton", "LowButton", "MediumButton", "HighButton",
                                         "UltraButton"};

struct LevelCase {
  int level;
  const char* button;
  // post-processing, explosions, frame rate, shadow, anti-aliasing
  const char* lines[5];
};

// Rows stand in level order because tests also pick them by index: kLevels[2] must be the row
// whose level is 2.
const LevelCase kLevels[] = {
    {0,
     "VeryLowButton",
     {"POST PROCESSING EFFECTS: OFF", "EXPLOSIONS EFFECTS: OFF", "FPS: 25", "SHADOW: NO",
      "ANTI ALIASING: NO"}},
    {1,
     "LowButton",
     {"POST PROCESSING EFFECTS: OFF", "EXPLOSIONS EFFECTS: ON", "FPS: 30", "SHADOW: 30%",
      "ANTI ALIASING: NO"}},
    {2,
     "MediumButton",
     {"POST PROCESSING EFFECTS: ON", "EXPLOSIONS EFFECTS: ON", "FPS: 60", "SHADOW: 80%",
      "ANTI ALIASING: NO"}},
    {3,
     "HighButton",
     {"POST PROCESSING EFFECTS: ON", "EXPLOSIONS EFFECTS: ON", "FPS: 60", "SHADOW: 100%",
      "ANTI ALIASING: 2x Multi Sampling"}},
    {4,
     "UltraButton",
     {"POST PROCESSING EFFECTS: ON", "EXPLOSIONS EFFECTS: ON", "FPS: 60", "SHADOW: 100%",
      "ANTI ALIASING: 4x Multi Sampling"}},
};

class GraphicsOptionsScreen : public GraphicsOptionsTest {
 protected:
  // Keeps the order of the card's direct children, so the result can be compared line by line with
  // LevelCase::lines; a missing, extra or swapped line fails the whole comparison.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const auto& c : object("QualityCard").children())
      if (c->name() == "QualityLine") out.push_back(c->get<Text>()->text);
    return out;
  }
  void expectShown(const LevelCase& c) {
    EXPECT_EQ(lines(), std::vector<std::string>(std::begin(c.lines), std::end(c.lines)));
    for (const char* name : kLevelButtons) {
      const ButtonColors& colors = component<Button>(name).colors;
      // The string_view makes this a comparison of text; two const char* would compare addresses.
      // For level 2, MediumButton must have alpha 1 and the other four 0.5.
      const float alpha = std::string_view(name) == c.button ? 1.0f : 0.5f;
      EXPECT_EQ(colors.normal, (Color{1, 1, 1, alpha})) << name;
      // The rest of the set stays as the scene gave it to the low button.
      EXPECT_EQ(colors.pressed, lowColors.pressed) << name;
      EXPECT_EQ(colors.disabled, lowColors.disabled) << name;
      EXPECT_EQ(colors.fadeSeconds, lowColors.fadeSeconds) << name;
    }
  }
  // Reference for the colours that choosing a level must not touch. Each test fills it after
  // opening the scene and before expectShown; otherwise the buttons would be compared with default
  // values.
  ButtonColors lowColors;
};

TEST_F(GraphicsOptionsScreen, FirstRunShowsMediumChosen) {
  open("SettingsMenu");
  lowColors = component<Button>("LowButton").colors;
  expectShown(kLevels[2]);
}

TEST_F(GraphicsOptionsScreen, EachLevelButtonSetsSavesLogsAndShowsItsLevel) {
  open("SettingsMenu");
  lowColors = component<Button>("LowButton").colors;
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE(c.button);
    // Start from a level other than the one about to be clicked, so the click has to change
    // something: level 4 starts from 0, the others start from 4.
    engine.quality().setLevel(c.level == 4 ? 0 : 4);
    click(c.button);
    EXPECT_EQ(engine.quality().level, c.level);
    // The fallback -1 is no level in the table, so a value that was never saved cannot pass for a
    // saved one.
    EXPECT_EQ(engine.prefs().getInt("defQual", -1), c.level);
    EXPECT_EQ(log().back(), "Quality: " + std::to_string(c.level));
    frames(1);
    expectShown(c);
  }
}

// The two sources disagree on purpose, 3 saved against 1 in the engine, so the row shown tells
// which one the screen reads.
TEST_F(GraphicsOptionsScreen, ShowsTheSavedLevelNotTheEnginesLevel) {
  engine.prefs().setInt("defQual", 3);
  engine.quality().setLevel(1);
  open("SettingsMenu");
  lowColors = component<Button>("LowButton").colors;
  expectShown(kLevels[3]);
}

TEST_F(GraphicsOptionsScreen, SavedLevelOutOfRangeLeavesButtonsAndLinesAsTheyWere) {
  open("SettingsMenu");
  click("HighButton");
  frames(1);
  // The levels run from 0 to 4, so 7 has no row. After three more frames the screen must still
  // show level 3 from the click.
  engine.prefs().setInt("defQual", 7);
  frames(3);
  lowColors = component<Button>("LowButton").colors;
  expectShown(kLevels[3]);
}

// A scene with the quality follower, its post-processing volume and the two optional effects.
class QualityFollowerTest : public GameTest {
 protected:
  // Adds the Probe scene to the game's own list before a test opens anything. The builder captures
  // this and fills the three pointers when the scene is built, so they are null until
  // open("Probe"). The follower is added last, when the volume and both tagged objects already
  // exist.
  QualityFollowerTest() {
    std::vector<SceneEntry> list = makeSceneList(state);
    list.push_back({"Probe", [this](Scene& s) {
                      volume = &s.create("PostProcessing").add<PostProcessVolume>();
                      particles = &s.create("Sparks");
                      particles->setTag("particles");
                      animation = &s.create("Banner");
                      animation->setTag("Animation");
                      s.create("Follower").add<PPforQuality>();
                    }});
    runner().setSceneList(std::move(list));
  }
  PostProcessVolume* volume = nullptr;
  Object* particles = nullptr;
  Object* animation = nullptr;
};

// One expected state per level; effects stands for both the particles and the animation object,
// which must switch together.
struct FollowCase {
  int level;
  bool postProcessing;
  int frameCap;
  bool effects;
};

TEST_F(QualityFollowerTest, EachLevelSetsPostProcessingCapAndOptionalEffects) {
  constexpr FollowCase kFollow[] = {{0, false, 25, false},
                                    {1, false, 30, true},
                                    {2, true, 60, true},
                                    {3, true, 60, true},
                                    {4, true, 60, true}};
  open("Probe");
  // Changes within the scene are followed from the next frame, also back up from level 0.
  for (const FollowCase& c : kFollow) {
    SCOPED_TRACE(c.level);
    // The first step to level 1 must turn on two objects that level 0 has just turned off, so the
    // follower has to reach inactive objects as well.
    engine.quality().setLevel(c.level);
    frames(1);
    EXPECT_EQ(volume->enabled(), c.postProcessing);
    EXPECT_EQ(engine.quality().targetFrameRate, c.frameCap);
    EXPECT_EQ(particles->activeSelf(), c.effects);
    EXPECT_EQ(animation->activeSelf(), c.effects);
  }
}

TEST_F(QualityFollowerTest, SceneWithoutOptionalEffectsStillFollows) {
  engine.quality().setLevel(0);
  open("Level_01");
  frames(1);
  EXPECT_FALSE(component<PostProcessVolume>("PostProcessing").enabled());
  EXPECT_EQ(engine.quality().targetFrameRate, 25);
  // Going from 0 to 3 without reopening the scene must turn the volume back on and lift the cap
  // from 25 to 60.
  engine.quality().setLevel(3);
  frames(1);
  EXPECT_TRUE(component<PostProcessVolume>("PostProcessing").enabled());
  EXPECT_EQ(engine.quality().targetFrameRate, 60);
}

using MenuQualityTest = GameTest;

TEST_F(MenuQualityTest, LowestLevelRemovesTheMenuDecorationForGood) {
  engine.quality().setLevel(0);
  open("Menu");
  frames(1);
  // The second argument lets find return inactive objects too, so null means the decoration is
  // gone, not just switched off.
  EXPECT_EQ(engine.find("MenuDecor", true), nullptr);
  frames(30);  // the follower keeps running without reaching for what it removed
  EXPECT_EQ(engine.find("MenuDecor", true), nullptr);
  // Raising the level is followed by a fresh open, which builds the menu again with its
  // decoration.
  engine.quality().setLevel(2);
  open("Menu");
  frames(2);
  EXPECT_NE(engine.find("MenuDecor", true), nullptr);
}

TEST_F(MenuQualityTest, MenusHoldSixtyWithVerticalSyncOff) {
  for (const char* scene : {"Menu", "SettingsMenu", "NoConnections"}) {
    SCOPED_TRACE(scene);
    // Both values are set wrong before each scene opens; without this, the values left by the
    // previous scene would let the next one pass.
    engine.quality().targetFrameRate = 25;
    engine.quality().vSyncCount = 1;
    open(scene);
    EXPECT_EQ(engine.quality().targetFrameRate, 60);
    EXPECT_EQ(engine.quality().vSyncCount, 0);
  }
}

}  // namespace
}  // namespace bt::test

namespace bt {
namespace {

// The arenas' moving props all hang under one "Animation" object: the lowest quality level
// switches the whole lot off, every other level keeps it moving.
TEST(SceneryAtQuality, TheLowestLevelStopsEveryArenasMovingProps) {
  for (int quality : {0, 1, 2}) {
    for (const Arena& row : kArenas) {
      const std::string arena(row.rules.scene);
      // A new run for each pair keeps scenes and levels from leaking into the next case; the fixed
      // seed keeps the runs alike.
      test::GameRun run({"--quality", std::to_string(quality), "--seed", "1"});
      run.open(arena);
      run.frame();
      // Inactive objects must be included here, because at quality 0 the props are expected to
      // exist but be switched off.
      Object* props = run.engine().find("Animation", true);
      ASSERT_NE(props, nullptr) << arena;
      EXPECT_EQ(props->tag(), "Animation");
      EXPECT_FALSE(props->children().empty()) << arena;
      EXPECT_EQ(props->activeSelf(), quality > 0) << arena << " at quality " << quality;
    }
  }
}

}  // namespace
}  // namespace bt
