/*
 * Drives the main menu and the settings screen through a simulated game and checks what a player
 * would meet: where elements stand at given moments, what a press changes, logs or opens, and how
 * panels slide, dim the screen and close. A test opens a scene, moves the clock on with runUntil,
 * seconds or frames, and then reads the objects. The clock runs at 60 frames a second, so 6 frames
 * are 0.1 s, and times given to runUntil count from the opening of the scene. Rest positions are
 * read before a panel is opened, because opening moves it. The layout tests at the end measure
 * screen rectangles once the entry animations are over.
 */
#include <cmath>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"
#include "game/settings/AnimMainMenu.h"
#include "support/game_fixture.h"
#include "support/program_run.h"

namespace bt::test {
namespace {

using MainMenuTest = GameTest;

// One expected local position of one menu element at one moment of the entry.
struct Sample {
  const char* element;
  double at;  // seconds after the menu started
  // A NAN height means that the height is not checked in that row.
  float x, y;
};

// Resting places are the scene's layout: the two mode buttons, settings, rules and quit, the
// title. Before their delays the elements wait where they were put at once; the fly-in from the
// right is linear, so its middle is exact.
const Sample kMenuEntry[] = {
    {"Vs2PButton", 0.25, 565, 810},        {"VsCpuButton", 0.25, 565, 683},
    {"SettingsButton", 0.25, 565, 546},    {"QuitButton", 0.25, 565, 448},
    {"RulesButton", 0.25, 565, 448},       {"Title", 0.25, 6, -737},
    {"Vs2PButton", 0.85, 565 * 0.5f, NAN}, {"VsCpuButton", 0.85, 565 * (1 - 0.25f / 0.7f), NAN},
    {"RulesButton", 0.85, 565, NAN},       {"Title", 0.95, 6, -737},
    {"Vs2PButton", 1.6, 0, 250},           {"VsCpuButton", 1.6, 0, 50},
    {"SettingsButton", 1.6, 0, -320},      {"QuitButton", 1.7, 190, -510},
    {"RulesButton", 1.7, -190, -510},      {"Title", 2.7, 0, 540},
};

TEST_F(MainMenuTest, EntryTimelineReachesEachKeyPlaceAtItsTime) {
  open("Menu");
  // The menu is opened once and time only runs forward, so the rows of the table must stay in
  // rising order of time.
  for (const Sample& s : kMenuEntry) {
    runUntil(s.at);
    SCOPED_TRACE(std::string(s.element) + " at " + std::to_string(s.at));
    const Vec3 p = object(s.element).transform().localPosition();
    EXPECT_NEAR(p.x, s.x, 1.5f);
    // A comparison with NAN fails whatever the position is, so these rows have to skip it.
    if (!std::isnan(s.y)) {
      EXPECT_NEAR(p.y, s.y, 1.5f);
    }
  }
}

// Waiting where the entry puts them, the elements would stand half off the edge and over one
// another: each is unseen, and cannot be pressed, until its own move begins.
TEST_F(MainMenuTest, EachEntryElementIsUnseenUntilItsMoveBegins) {
  // Start times in seconds, in rising order because the loop below moves a single menu forward
  // through them.
  constexpr std::pair<const char*, double> kBegins[] = {
      {"Vs2PButton", 0.5}, {"VsCpuButton", 0.6}, {"SettingsButton", 0.7},
      {"QuitButton", 0.8}, {"RulesButton", 0.9}, {"Title", 1.0},
  };
  open("Menu");
  resize({540, 960});
  for (const auto& [name, begins] : kBegins) {
    // 0.02 s is a little more than one frame, so this is the last moment at which the element must
    // still be hidden.
    runUntil(begins - 0.02);
    Object& o = object(name);
    EXPECT_EQ(opacityOf(o), 0) << name << " before " << begins;
    // The title is checked for opacity alone if it carries no button. For the others, another
    // button may well be found at that point; it just must not be this one.
    if (Button* b = o.get<Button>()) {
      const Vec2 middle = screenRectOf(o, Vec2{540, 960})->center();
      EXPECT_NE(UiInput::buttonAt(engine, middle), b) << name;
    }
  }
  // The last move, the title's, begins at 1.0, so by now each element must be fully opaque.
  runUntil(1.2);
  for (const auto& [name, begins] : kBegins) EXPECT_EQ(opacityOf(object(name)), 1) << name;
}

TEST_F(MainMenuTest, EntryThudsAtHalfASecondNineTenthsAndOneAndAHalf) {
  open("Menu");
  // Total thuds heard by each time. The samples stand 0.05 s either side of 0.5, 0.9 and 1.5,
  // which pins each thud to a tenth of a second, and the one at 3.0 shows that no fourth follows.
  const std::pair<double, long> kThuds[] = {{0.45, 0}, {0.55, 1}, {0.85, 1}, {0.95, 2},
                                            {1.45, 2}, {1.55, 3}, {3.0, 3}};
  for (const auto& [at, heard] : kThuds) {
    runUntil(at);
    EXPECT_EQ(played("impact"), heard) << "at " << at;
  }
}

// The three samples are one second apart: full size, the smallest size, then growing again. The
// last has only a lower bound, so it proves the direction and not the exact size.
TEST_F(MainMenuTest, TitleBreathesBetweenItsSizeAndNineTenths) {
  open("Menu");
  runUntil(1.45);
  EXPECT_NEAR(object("Title").transform().localScale().x, 1, 1e-4);
  runUntil(2.45);
  EXPECT_NEAR(object("Title").transform().localScale().x, 0.9f, 0.005f);
  runUntil(3.45);
  EXPECT_GT(object("Title").transform().localScale().x, 0.95f) << "on its way back";
}

TEST_F(MainMenuTest, SecondSpinOfAButtonTurnsForwardAgain) {
  open("Menu");
  Object& sett = object("SettingsButton");
  auto& anim = component<AnimMainMenu>("MainMenu");
  // Called on the component, since a click on this button would also leave for the settings
  // screen.
  anim.RotateSett();
  frames(30);
  // The finished turn is left at 360 and not folded back to 0, which is why the next turn has to
  // begin again from 0.
  EXPECT_NEAR(sett.transform().localEuler().z, 360, 1e-3);
  anim.RotateSett();
  frames(6);  // 0.1 s into the first half of the second turn
  const float z = sett.transform().localEuler().z;
  // An angle between 0 and 180 shows the second turn started over; one that carried on from 360,
  // or ran backwards from it, would be above 180 this early.
  EXPECT_GT(z, 0);
  EXPECT_LT(z, 180);
}

// A mode button with the game mode it must store and the line it must log.
struct ModeCase {
  const char* button;
  int mode;
  const char* line;
};

// The player sees the pressed button turn, and only then the scene after the menu opens.
TEST_F(MainMenuTest, ModeButtonsSetTheModeSpinAndThenOpenTheSceneAfterTheMenu) {
  for (const ModeCase& c : {ModeCase{"VsCpuButton", 1, "GameMode Vs CPU"},
                            ModeCase{"Vs2PButton", 2, "GameMode Vs 2 Players"}}) {
    SCOPED_TRACE(c.button);
    open("Menu");
    runUntil(3);  // the entry is over
    Object& button = object(c.button);
    click(c.button);
    // The mode is stored and logged at the press itself, before the spin has run.
    EXPECT_EQ(state.settings.gameMode, c.mode);
    EXPECT_TRUE(logged(c.line));
    const double pressed = engine.time().now();
    while (engine.time().now() - pressed < 0.2) frames(1);
    // An assertion that stops the test, because the button reference below belongs to the menu and
    // is of use only while that scene is open.
    ASSERT_EQ(engine.scene().name(), "Menu");
    EXPECT_NEAR(button.transform().localEuler().z, 180, 10) << "half way round";
    while (engine.time().now() - pressed < 0.38) frames(1);
    EXPECT_EQ(engine.scene().name(), "Menu");
    // The menu is still there at 0.38 s and gone three frames later, which places the change of
    // scene at about 0.4 s, the end of the full turn.
    frames(3);
    EXPECT_EQ(engine.scene().name(), "LevelSelect");
  }
}

TEST_F(MainMenuTest, SecondModePressDuringTheSpinOpensTheNextSceneOnlyOnce) {
  open("Menu");
  click("VsCpuButton");
  frames(6);
  click("VsCpuButton");
  // 26 frames, about 0.43 s, have passed since the first press but only 0.33 s since the second,
  // so the scene opens on the first press's time and the second does not put it off.
  frames(20);
  EXPECT_EQ(engine.scene().name(), "LevelSelect");
  EXPECT_EQ(std::count(log().begin(), log().end(), "GameMode Vs CPU"), 2)
      << "each press still chooses the mode";
  // Runs past the moment when the second press's own spin would end. A second change of scene then
  // would move on from LevelSelect, and the name would show it.
  frames(30);
  EXPECT_EQ(engine.scene().name(), "LevelSelect");
}

// Takes the same path from outside, as a script given to the whole program, and reads the scene's
// name from the printed output.
TEST_F(MainMenuTest, ScriptedModeClickReachesTheChooserAfterTheSpin) {
  Program program;
  const RunResult r = program.play("frames 2\nclick VsCpuButton\nframes 30\nprint scene\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"name\":\"LevelSelect\""), std::string::npos) << r.out;
}

TEST_F(MainMenuTest, SettingsAndQuitButtonsDoWhatTheySay) {
  open("Menu");
  click("QuitButton");
  // Quitting is only a request here: the scene stays open, so the next button can be pressed in
  // the same test.
  EXPECT_TRUE(engine.quitRequested());
  click("SettingsButton");
  EXPECT_EQ(engine.scene().name(), "SettingsMenu");
}

TEST_F(MainMenuTest, NewAndContinueShowTheChoiceAndKeepItForTheNextVisit) {
  open("Menu");
  EXPECT_TRUE(component<Toggle>("NewGameButton").isOn());
  EXPECT_FALSE(component<Toggle>("ContinueButton").isOn());
  // A score in one arena tells the two choices apart: continuing must leave it, a new game must
  // clear it.
  state.board(3).scoreX = 4;
  click("ContinueButton");
  // The field reads the opposite way to its name: 1 stands for continuing and 0 for a new game.
  EXPECT_EQ(state.settings.isNewGAme, 1);
  EXPECT_EQ(state.board(3).scoreX, 4) << "continuing keeps the scores";
  EXPECT_EQ(log().back(), "NewGame No");
  EXPECT_TRUE(component<Toggle>("ContinueButton").isOn());
  EXPECT_FALSE(component<Toggle>("NewGameButton").isOn());
  // Leaving and reopening the menu shows that the toggles are set from the stored choice and do
  // not fall back to New Game, which is on at first.
  open("SettingsMenu");
  open("Menu");
  EXPECT_TRUE(component<Toggle>("ContinueButton").isOn());
  click("NewGameButton");
  EXPECT_EQ(state.settings.isNewGAme, 0);
  EXPECT_EQ(state.board(3).scoreX, 0) << "a new game clears every arena's score";
  EXPECT_EQ(log().back(), "NewGame Yes");
  EXPECT_TRUE(component<Toggle>("NewGameButton").isOn());
}

TEST_F(MainMenuTest, CreditsSayComingSoon) {
  open("Menu");
  click("CreditsButton");
  EXPECT_EQ(component<Text>("CreditsText").text, "Coming Soon");
}

TEST_F(MainMenuTest, CreditsPanelNamesTheFontsAndLibrariesWithTheirLicencesAndCloses) {
  open("Menu");
  EXPECT_FALSE(active("CreditsPanel"));
  // The size of the log before the panel is opened; it must be the same after closing.
  const std::size_t logged = log().size();
  click("CreditsButton");
  seconds(1);
  ASSERT_TRUE(active("CreditsPanel"));
  EXPECT_TRUE(active("CreditsText")) << "the credits text is shown in the panel";
  // Gathers the texts that are direct children of the box, one per line, so a name cannot appear
  // by two neighbouring texts running together.
  std::string lines;
  for (const auto& line : object("CreditsPanel/Box").children())
    if (const Text* t = line->get<Text>()) lines += t->text + "\n";
  for (const char* credit :
       {"Dosis", "Cabin", "SIL Open Font Licence", "SDL2", "zlib", "OpenAL Soft", "LGPL", "stb",
        "GLM", "nlohmann-json", "libcurl", "MIT"})
    EXPECT_NE(lines.find(credit), std::string::npos) << credit;
  click("CloseCreditsButton");
  EXPECT_FALSE(active("CreditsPanel"));
  EXPECT_EQ(log().size(), logged) << "the credits log nothing";
}

TEST_F(MainMenuTest, RulesPanelSlidesInAndClosesAfterItsSlideOut) {
  open("Menu");
  Object& panel = object("RulesPanel");
  // Read while the panel is still closed, since opening it puts it at 565 at once.
  const float restX = panel.transform().localPosition().x;
  EXPECT_FALSE(panel.activeSelf());
  click("RulesButton");
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(log().back(), "Rules panel open");
  EXPECT_NEAR(panel.transform().localPosition().x, 565, 1e-3);
  // 36 frames are the 0.6 s of the slide.
  frames(36);
  EXPECT_NEAR(panel.transform().localPosition().x, restX, 1e-3);

  click("CloseRulesButton");
  // The close takes effect about 0.3 s after the press. Until then the panel object stays active,
  // far off to the side, and the closing line is not yet logged.
  const double closedAt = engine.time().now();
  while (engine.time().now() - closedAt < 0.28) frames(1);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_NEAR(panel.transform().localPosition().x, 10000, 1e-3) << "out of sight meanwhile";
  EXPECT_EQ(log().back(), "Rules panel open");
  frames(2);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(log().back(), "Rules panel close");
  EXPECT_NEAR(panel.transform().localPosition().x, restX, 1e-3) << "ready for the next show";
}

TEST_F(MainMenuTest, OpeningAnOpenPanelOnlyLogs) {
  open("Menu");
  click("RulesButton");
  // Five frames in, the panel is still sliding when it is opened again.
  frames(5);
  click("RulesButton");
  EXPECT_TRUE(object("RulesPanel").activeSelf());
  EXPECT_EQ(std::count(log().begin(), log().end(), "Rules panel open"), 2);
}

TEST_F(MainMenuTest, TwoClosesWithinTheSlideOutEachCloseAndLogOnce) {
  open("Menu");
  click("AdsButton");
  EXPECT_EQ(log().back(), "Ads panel open");
  // 40 frames outlast the 0.6 s slide, so the panel is at rest before the first close.
  frames(40);
  click("CloseAdsButton");
  frames(6);
  // The second press makes sense only if the close button is still active during the slide-out.
  ASSERT_TRUE(object("CloseAdsButton").activeInHierarchy());
  click("CloseAdsButton");
  const auto closes = [&] { return std::count(log().begin(), log().end(), "Ads panel close"); };
  frames(13);  // 0.316 s after the first, 0.216 s after the second
  EXPECT_EQ(closes(), 1);
  EXPECT_FALSE(object("AdsPanel").activeSelf());
  // Now 19 frames after the second press as well, so its own delayed close logs too, although the
  // panel is already inactive.
  frames(6);
  EXPECT_EQ(closes(), 2);
}

TEST_F(MainMenuTest, PanelClosePendingWhenTheMenuIsLeftNeverHappens) {
  open("Menu");
  click("RulesButton");
  click("CloseRulesButton");
  open("SettingsMenu");
  // One second, well past the 0.3 s after which the close would have been logged had the menu
  // stayed open.
  frames(60);
  EXPECT_FALSE(logged("Rules panel close"));
}

TEST_F(MainMenuTest, OpenPanelKeepsThePointerFromTheButtonsUnderIt) {
  open("Menu");
  runUntil(3);  // every button in its place
  click("RulesButton");
  frames(40);
  Object& vsCpu = object("VsCpuButton");
  const auto centre = screenRectOf(vsCpu, engine.screenSize())->center();
  EXPECT_EQ(UiInput::buttonAt(engine, centre), nullptr);
  // Sent as pointer input at a place on the screen, not as a click on a named button, so that the
  // panel has the chance to stop it. The frame between press and release lets each be handled in
  // turn.
  engine.input().pointerPress(centre);
  frames(1);
  engine.input().pointerRelease(centre);
  frames(1);
  EXPECT_EQ(engine.scene().name(), "Menu");
  // 0 is the mode before a choice is made, so the covered button did nothing.
  EXPECT_EQ(state.settings.gameMode, 0);
}

using SettingsMenuTest = GameTest;

TEST_F(SettingsMenuTest, EntryDropsBackButtonDialogAndTitleFromAboveToTheirPlaces) {
  open("SettingsMenu");
  EXPECT_EQ(played("impact"), 0);
  runUntil(0.25);
  EXPECT_EQ(played("impact"), 1);
  // Opened afresh so that the drops below are timed from zero.
  open("SettingsMenu");
  struct Drop {
    const char* element;
    float restY;
    // Seconds from the opening of the screen to the end of the drop.
    double landed;
  };
  for (const Drop& d : {Drop{"BackButton", -110, 0.9}, Drop{"DialogBox", -100, 1.0},
                        Drop{"GraphicsTitle", 680, 1.2}}) {
    SCOPED_TRACE(d.element);
    EXPECT_NEAR(object(d.element).transform().localPosition().y, 1000, 1e-3);
    runUntil(d.landed + 0.02);
    EXPECT_NEAR(object(d.element).transform().localPosition().y, d.restY, 1e-3);
    // Starts the clock again for the next element, which must be seen at its height of 1000 first.
    open("SettingsMenu");
  }
}

TEST_F(SettingsMenuTest, ResetClearsTheScoresAndReturnsToTheMenuWithoutLoadingOnEntry) {
  open("SettingsMenu");
  EXPECT_FALSE(logged("Volume Attivato")) << "the menu loads the saved settings, not this screen";
  state.board(1).scoreO = 3;
  state.board(5).scoreX = 2;
  // A slowed clock, to show that the reset puts the time scale back to 1 before the menu opens.
  engine.time().setTimeScale(0.2f);
  click("ResetGameButton");
  EXPECT_EQ(state.board(1).scoreO, 0);
  EXPECT_EQ(state.board(5).scoreX, 0);
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_EQ(log().back(), "NewGame Yes");
  EXPECT_EQ(engine.scene().name(), "Menu");
}

TEST_F(SettingsMenuTest, BackReturnsToTheMenu) {
  open("SettingsMenu");
  click("BackButton");
  EXPECT_EQ(engine.scene().name(), "Menu");
  EXPECT_EQ(log().back(), "Clicked back to Main Menu");
}

}  // namespace
}  // namespace bt::test

namespace bt::test {
namespace {

// A panel's slide takes its even 0.6 s, but what the player sees of it has come to rest, whole on
// the screen, by half a second: half a second in, the coins panel stood 94 pixels short of its
// place and cut by the screen's right edge.
struct SettledPanel {
  const char* scene;
  const char* opener;
  const char* panel;
  // The parts the player looks at, measured on the screen apart from the panel object that carries
  // them.
  std::vector<const char*> seen;
};
const SettledPanel kSettledPanels[] = {
    {"Menu", "AdsButton", "AdsPanel", {"AdsPanel/Box", "WatchAdButton", "CloseAdsButton"}},
    {"Menu", "RulesButton", "RulesPanel", {"RulesPanel/Box", "CloseRulesButton"}},
    {"Menu", "CreditsButton", "CreditsPanel", {"CreditsPanel/Box", "CloseCreditsButton"}},
    {"SettingsMenu", "AdsButton", "AdsPanel", {"AdsPanel/Box", "WatchAdButton", "CloseAdsButton"}},
};
// Two upright screens of different proportions and one lying on its side.
constexpr Vec2 kPanelShapes[] = {{540, 960}, {1080, 2400}, {1280, 720}};

TEST_F(MainMenuTest, APanelIsAtRestAndWholeOnTheScreenHalfASecondAfterItOpens) {
  for (const SettledPanel& p : kSettledPanels)
    for (const Vec2 shape : kPanelShapes) {
      SCOPED_TRACE(testing::Message()
                   << p.scene << " " << p.panel << " at " << shape.x << "x" << shape.y);
      resize(shape);
      open(p.scene);
      runUntil(3);
      const float restX = object(p.panel).transform().localPosition().x;
      click(p.opener);
      // 30 frames are 0.5 s of the 0.6 s slide, so the panel object still has a sixth of its 565
      // units to go, about 94, hence the margin of 50 below.
      frames(30);
      EXPECT_GT(object(p.panel).transform().localPosition().x, restX + 50)
          << "the panel object keeps its even slide";
      // Rectangles at half a second, kept to be compared with those a full second later, when
      // everything is at rest.
      std::vector<ScreenRect> early;
      for (const char* name : p.seen)
        early.push_back(*screenRectOf(object(name), engine.screenFrame()));
      frames(60);
      for (std::size_t k = 0; k < p.seen.size(); ++k) {
        const ScreenRect rest = *screenRectOf(object(p.seen[k]), engine.screenFrame());
        EXPECT_NEAR(early[k].min.x, rest.min.x, 1) << p.seen[k] << " still moving";
        EXPECT_NEAR(early[k].min.y, rest.min.y, 1) << p.seen[k];
        EXPECT_GE(early[k].min.x, -0.5f) << p.seen[k] << " cut at the left";
        EXPECT_LE(early[k].max.x, shape.x + 0.5f) << p.seen[k] << " cut at the right";
      }
    }
}

// Every sliding panel dims the screen the same way: its shade stands still over the whole screen
// and fades in as the panel comes, out as it goes; it used to slide off with the panel as a hard
// edge sweeping across the screen.
struct DimmedPanel {
  const char* scene;
  const char* opener;
  const char* closer;
  const char* panel;
};
constexpr DimmedPanel kDimmedPanels[] = {
    {"Menu", "AdsButton", "CloseAdsButton", "AdsPanel"},
    {"Menu", "RulesButton", "CloseRulesButton", "RulesPanel"},
    {"SettingsMenu", "AdsButton", "CloseAdsButton", "AdsPanel"},
};

TEST_F(MainMenuTest, APanelsShadeStaysStillOverTheScreenAndFades) {
  for (const DimmedPanel& p : kDimmedPanels) {
    SCOPED_TRACE(testing::Message() << p.scene << " " << p.panel);
    open(p.scene);
    runUntil(3);
    const std::string shade = std::string(p.panel) + "/Shade";
    // Checks that the shade's rectangle reaches or passes all four edges of the screen; the moment
    // and frame are there for the failure message.
    const auto expectCovers = [&](const char* when, int frame) {
      const ScreenRect r = *screenRectOf(object(shade), engine.screenFrame());
      const Vec2 size = engine.screenSize();
      EXPECT_TRUE(r.min.x <= 0 && r.min.y <= 0 && r.max.x >= size.x && r.max.y >= size.y)
          << "the shade leaves part of the screen " << when << ", frame " << frame;
    };
    click(p.opener);
    // Below any opacity, so the first frame passes and each later one is held to the one before
    // it.
    float last = -1;
    for (int frame = 0; frame < 40; ++frame) {
      const float now = opacityOf(object(shade));
      EXPECT_GE(now, last) << "opening, frame " << frame;
      expectCovers("opening", frame);
      last = now;
      frames(1);
    }
    EXPECT_EQ(last, 1);
    click(p.closer);
    // Runs until the panel turns itself off, with 60 frames as the limit so that a panel that
    // never closes fails the test instead of hanging it.
    for (int frame = 0; object(p.panel).activeSelf(); ++frame) {
      ASSERT_LT(frame, 60) << "the panel closes";
      const float now = opacityOf(object(shade));
      EXPECT_LE(now, last) << "closing, frame " << frame;
      // Once the shade is fully transparent its place no longer matters.
      if (now > 0) expectCovers("closing", frame);
      last = now;
      frames(1);
    }
    // The last opacity read while the panel was still active: a higher value would mean that the
    // shade vanished in one step.
    EXPECT_EQ(last, 0) << "faded out before the panel goes";
  }
}

// What the player sees once the screens have come to rest: no control lies over its neighbour,
// and no line of the panels is long enough to wrap onto the line below it.
class MenuLayoutTest : public GameTest {
 protected:
  // Active buttons side by side under one parent must not share a pixel.
  void expectNoOverlaps() {
    std::vector<Object*> controls;
    engine.forEachObject([&](Object& o) {
      if (o.get<Button>() && o.activeInHierarchy()) controls.push_back(&o);
    });
    const Vec2 screen = engine.screenSize();
    for (std::size_t a = 0; a < controls.size(); ++a)
      for (std::size_t b = a + 1; b < controls.size(); ++b) {
        // Only siblings are compared, because an open panel's buttons rightly lie over those of
        // the menu behind it.
        if (controls[a]->parent() != controls[b]->parent()) continue;
        const ScreenRect ra = *screenRectOf(*controls[a], screen);
        const ScreenRect rb = *screenRectOf(*controls[b], screen);
        // Rectangles that merely touch count as apart: one ending at x = 100 and one starting
        // there do not overlap.
        const bool apart = ra.max.x <= rb.min.x || rb.max.x <= ra.min.x || ra.max.y <= rb.min.y ||
                           rb.max.y <= ra.min.y;
        EXPECT_TRUE(apart) << controls[a]->name() << " overlaps " << controls[b]->name();
      }
  }
  // A lower bound of the width a bold line takes: lower case and spaces are narrower than this
  // share of the font size, capitals wider.
  static float leastWidth(const Text& t) { return float(t.text.size()) * 0.55f * t.fontSize; }
  // Takes each text that is not empty and has the named object among its parents, at whatever
  // depth, and compares its least width with its box. Twenty characters at size 40 need at least
  // 20 * 0.55 * 40 = 440 units.
  void expectOneLineEach(std::string_view panel) {
    int lines = 0;
    engine.forEachObject([&](Object& o) {
      const Text* t = o.get<Text>();
      if (!t || t->text.empty()) return;
      for (const Object* up = o.parent(); up; up = up->parent())
        if (up->name() == panel) {
          ++lines;
          EXPECT_LE(leastWidth(*t), o.get<UiRect>()->size.x) << '"' << t->text << '"';
          return;
        }
    });
    // Guards against a misspelt panel name, with which no line would be checked and the test would
    // pass.
    EXPECT_GT(lines, 2) << panel;
  }
};

TEST_F(MenuLayoutTest, MainMenuAndItsPanelsKeepControlsApartAndLinesWhole) {
  open("Menu");
  runUntil(3);
  expectNoOverlaps();
  for (const char* panel : {"RulesPanel", "AdsPanel"}) {
    SCOPED_TRACE(panel);
    // Switched on directly, without its slide, so it can be measured at its resting place after
    // one frame.
    object(panel).setActive(true);
    frames(1);
    expectNoOverlaps();
    expectOneLineEach(panel);
    // Hidden again so that the next panel is measured without this one.
    object(panel).setActive(false);
  }
}

TEST_F(MenuLayoutTest, SettingsMenuKeepsControlsApartAndLinesWhole) {
  open("SettingsMenu");
  // The last drop of the entry lands at 1.2 s, so the screen is at rest.
  runUntil(2);
  expectNoOverlaps();
  expectOneLineEach("DialogBox");
}

}  // namespace
}  // namespace bt::test
