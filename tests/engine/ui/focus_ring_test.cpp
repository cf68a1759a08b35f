// The keyboard's focus over a screen's controls: where it starts, how the keys walk it, what a
// press does, and how a panel takes it and gives it back.
#include "engine/ui/focus_ring.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/builders.h"

namespace bt {
namespace {

// A screen of six controls on a 540 × 960 window, laid out as
//
//        Top            (the main control)
//   Left      Right
//   BottomLeft  BottomRight      and Hidden, Disabled that the focus never reaches
//        Last
class Focus : public testing::Test {
 protected:
  Focus() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList({{"S", [this](Scene& s) { build(s); }}});
    engine.loadScene("S");
    engine.applySceneRequest();
    frame();
  }
  void build(Scene& s) {
    canvas = &ui::canvas(s);
    add("Top", {0, 600}).mainControl = true;
    add("Left", {-300, 300});
    add("Right", {300, 290});  // a little off its row, still in it
    add("BottomLeft", {-300, 0});
    add("BottomRight", {300, 0});
    add("Last", {0, -300});
    add("Hidden", {0, -500}).object().setActive(false);
    add("Disabled", {0, -700}).interactable = false;
  }
  Button& add(const char* name, Vec2 at) {
    Button& b = ui::button(*canvas, name, {at, {240, 120}}, name);
    b.onClick([this, name] { ++clicks[name]; });
    return b;
  }
  void frame() { engine.frame(1.0 / 60); }
  void press(Key key, bool shift = false) {
    engine.input().pressKey(key, shift);
    frame();
  }
  std::string focused() {
    Object* o = engine.focus().focused();
    return o ? o->name() : "(none)";
  }
  // A panel over the whole screen with a control of its own, as a modal dialog is built.
  Object& openPanel() {
    Object& panel = ui::panel(*canvas, "Panel", {{0, 0}, {4000, 4000}}, {0, 0, 0, 0.6f});
    Button& ok = ui::button(panel, "PanelOk", {{0, 0}, {240, 120}}, "OK");
    ok.mainControl = true;
    frame();
    return panel;
  }

  Engine engine;
  Object* canvas = nullptr;
  std::map<std::string, int> clicks;
};

TEST_F(Focus, TheFirstKeyShowsTheFocusOnTheMainControlWithoutMovingIt) {
  EXPECT_FALSE(engine.focus().shown());
  press(Key::Down);
  EXPECT_EQ(focused(), "Top");
  EXPECT_TRUE(engine.focus().shown());
  press(Key::Enter);
  EXPECT_EQ(clicks["Top"], 1);
}

TEST_F(Focus, KeysWalkTheControlsInReadingOrderAndTowardsTheArrow) {
  struct Case {
    const char* name;
    std::vector<KeyPress> keys;  // after the first key has shown the focus on Top
    const char* ends;
  };
  const Case cases[] = {
      {"TabReadsRowByRow", {{Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Tab}}, "BottomRight"},
      {"TabWrapsAfterTheLast",
       {{Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Tab}, {Key::Tab}},
       "Top"},
      {"ShiftTabGoesBackAndWraps", {{Key::Tab, true}}, "Last"},
      {"DownFromTopTakesTheNearerSide", {{Key::Down}}, "Left"},
      {"RightStaysInItsRow", {{Key::Down}, {Key::Right}}, "Right"},
      {"DownAgainGoesStraightDown", {{Key::Down}, {Key::Right}, {Key::Down}}, "BottomRight"},
      {"UpAtTheTopEdgeStays", {{Key::Up}}, "Top"},
      {"NothingReachesTheHiddenOrDisabled",
       {{Key::Down}, {Key::Down}, {Key::Down}, {Key::Down}},
       "Last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.loadScene("S");
    engine.applySceneRequest();
    engine.input().pointerPress({1, 1});  // the pointer hides the focus the last case showed
    frame();
    engine.input().pointerRelease({1, 1});
    frame();
    press(Key::Tab);  // shows the focus on Top
    ASSERT_EQ(focused(), "Top");
    for (const KeyPress& k : c.keys) press(k.key, k.shift);
    EXPECT_EQ(focused(), c.ends);
  }
}

TEST_F(Focus, EnterAndSpacePressTheFocusedControlOnceAndThePointerHidesTheRing) {
  press(Key::Tab);
  press(Key::Tab);
  press(Key::Enter);
  press(Key::Space);
  EXPECT_EQ(clicks["Left"], 2);
  EXPECT_EQ(clicks["Top"], 0);
  engine.input().pointerPress({5, 5});
  frame();
  EXPECT_FALSE(engine.focus().shown());
  press(Key::Enter);  // shows the ring again, presses nothing
  EXPECT_EQ(clicks["Left"], 2);
}

TEST_F(Focus, APanelTakesTheFocusToItsMainControlAndGivesItBackWhenItCloses) {
  press(Key::Tab);
  press(Key::Tab);
  ASSERT_EQ(focused(), "Left");
  Object& panel = openPanel();
  EXPECT_EQ(focused(), "PanelOk");
  // Under the panel nothing else is reachable.
  EXPECT_EQ(FocusRing::stops(engine), std::vector<Object*>{engine.find("Panel/PanelOk")});
  press(Key::Tab);
  EXPECT_EQ(focused(), "PanelOk");
  panel.setActive(false);
  frame();
  EXPECT_EQ(focused(), "Left");
}

TEST_F(Focus, AFocusedControlThatGoesAwayLeavesTheFocusOnTheMainControl) {
  press(Key::Tab);
  press(Key::Tab);
  engine.destroy(*engine.find("Left"));
  frame();
  frame();
  EXPECT_EQ(focused(), "Top");
}

TEST_F(Focus, AScreenReaderHearsTheShownFocusOnlyWhereItGoes) {
  engine.announcer().keepLines(true);
  press(Key::Tab);
  press(Key::Tab);
  press(Key::Tab, true);
  engine.input().pointerPress({1, 1});
  frame();
  engine.destroy(*engine.find("Top"));
  frame();
  frame();  // the focus falls on another control while hidden: nothing is said
  EXPECT_EQ(engine.announcer().lines(), (std::vector<std::string>{"Top", "Left", "Top"}));
}

TEST_F(Focus, ASpokenNameStandsForAnIconAndALabelOtherwise) {
  Button& icon = ui::button(*canvas, "Icon", {{0, -100}, {100, 100}}, "", {1, 1, 1, 1}, "back");
  EXPECT_EQ(FocusRing::spokenLabel(icon.object()), "");
  icon.spokenName = "Back";
  EXPECT_EQ(FocusRing::spokenLabel(icon.object()), "Back");
  EXPECT_EQ(FocusRing::spokenLabel(*engine.find("Left")), "Left");
}

}  // namespace
}  // namespace bt
