#include <gtest/gtest.h>

#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/physics/raycast.h"
#include "engine/services/audio.h"
#include "engine/ui/builders.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_strip.h"
#include "engine/ui/ui_input.h"

namespace bt {
namespace {

// A scene built by the test itself; the default screen is the 540 × 960 headless one.
class UiTest : public ::testing::Test {
 protected:
  UiTest() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList({{"S", [this](Scene& s) {
                            scene = &s;
                            canvas = &ui::canvas(s);
                          }}});
    engine.loadScene("S");
    engine.applySceneRequest();
  }
  void frame() { engine.frame(1.0 / 60); }
  void pressAndRelease(Vec2 pixel) {
    engine.input().pointerPress(pixel);
    frame();
    engine.input().pointerRelease(pixel);
    frame();
  }
  static Vec2 centreOf(const Object& o, Vec2 screen) { return screenRectOf(o, screen)->center(); }

  Engine engine;
  Scene* scene = nullptr;
  Object* canvas = nullptr;
};

struct LayoutCase {
  const char* what;
  Vec2 screen;
  Vec2 position;
  Vec2 size;
  Vec2 anchor;
  ScreenRect expected;
  bool windowSides = false;
};

// Reference pixels scale by the smaller of the two ratios, so the whole portrait layout stays
// visible; anchored elements keep their distance to their edge or corner of the layout area.
const LayoutCase kLayouts[] = {
    {"centre, half-size portrait", {540, 960}, {0, 0}, {200, 100}, {}, {{220, 455}, {320, 505}}},
    {"above the centre: +Y is up", {540, 960}, {0, 400}, {200, 100}, {}, {{220, 255}, {320, 305}}},
    {"top left corner", {540, 960}, {110, -110}, {160, 160}, {-1, 1}, {{15, 15}, {95, 95}}},
    {"bottom right corner", {540, 960}, {-60, 60}, {40, 40}, {1, -1}, {{500, 920}, {520, 940}}},
    {"landscape: a corner of the centred 3:4 column",
     {1920, 1080},
     {110, -110},
     {160, 160},
     {-1, 1},
     {{555 + 16.875f, 16.875f}, {555 + 106.875f, 106.875f}}},
    {"landscape: centred column",
     {1920, 1080},
     {0, 0},
     {1080, 1920},
     {},
     {{656.25f, 0}, {1263.75f, 1080}}},
    {"landscape, anchored to the window's sides: the window's corner",
     {1920, 1080},
     {110, -110},
     {160, 160},
     {-1, 1},
     {{16.875f, 16.875f}, {106.875f, 106.875f}},
     true},
    {"landscape, anchored to the window's sides: the middle stays the middle",
     {1920, 1080},
     {0, 0},
     {200, 100},
     {0, -1},
     {{903.75f, 1051.875f}, {1016.25f, 1108.125f}},
     true},
    {"portrait, anchored to the window's sides: the column is the window",
     {540, 960},
     {110, -110},
     {160, 160},
     {-1, 1},
     {{15, 15}, {95, 95}},
     true},
    {"wide phone: right edge anchor",
     {1080, 2400},
     {-100, 0},
     {100, 100},
     {1, 0},
     {{930, 1150}, {1030, 1250}}},
};

TEST_F(UiTest, ElementsLandWhereTheirAnchorAndReferencePixelsSay) {
  for (const LayoutCase& c : kLayouts) {
    Object& o = canvas->createChild(c.what);
    o.transform().setLocalPosition({c.position.x, c.position.y, 0});
    o.add<UiRect>(c.size, c.anchor).windowSides = c.windowSides;
    const auto rect = screenRectOf(o, c.screen);
    ASSERT_TRUE(rect) << c.what;
    EXPECT_NEAR(rect->min.x, c.expected.min.x, 1e-3) << c.what;
    EXPECT_NEAR(rect->min.y, c.expected.min.y, 1e-3) << c.what;
    EXPECT_NEAR(rect->max.x, c.expected.max.x, 1e-3) << c.what;
    EXPECT_NEAR(rect->max.y, c.expected.max.y, 1e-3) << c.what;
  }
}

TEST_F(UiTest, ChildrenFollowTheirParentsPlaceAndScaleAndTheAnchorOfTheTopElement) {
  Object& box = canvas->createChild("Box");
  box.add<UiRect>(Vec2{400, 400}, Vec2{-1, 1});
  box.transform().setLocalPosition({300, -300, 0});
  box.transform().setLocalScale({2, 2, 1});
  Object& child = box.createChild("Child");
  child.add<UiRect>(Vec2{50, 50});
  child.transform().setLocalPosition({20, -10, 0});
  // Top left corner + (300 + 2·20, −300 − 2·10) reference px, half size on a 540 × 960 screen.
  const auto rect = screenRectOf(child, Vec2{540, 960});
  ASSERT_TRUE(rect);
  EXPECT_NEAR(rect->center().x, 170, 1e-3);
  EXPECT_NEAR(rect->center().y, 160, 1e-3);
  EXPECT_NEAR(rect->max.x - rect->min.x, 50, 1e-3);
}

// A label is part of its button: when the button turns a quarter, the label's offset turns with
// it and the label turns as much; when the button shrinks, so does the label's text.
TEST_F(UiTest, ALabelTurnsAndShrinksWithItsButton) {
  Object& button = canvas->createChild("Button");
  button.add<UiRect>(Vec2{400, 200});
  button.transform().setLocalEuler({0, 0, 90});
  button.transform().setLocalScale({0.5f, 0.5f, 1});
  Object& label = button.createChild("Label");
  label.add<UiRect>(Vec2{100, 50});
  label.transform().setLocalPosition({100, 0, 0});
  label.transform().setLocalEuler({0, 0, 10});
  const auto placed = screenPlacementOf(label, Vec2{540, 960});
  ASSERT_TRUE(placed);
  // 100 reference px to the right, halved and turned up the screen; half a pixel per reference px.
  EXPECT_NEAR(placed->rect.center().x, 270, 1e-3);
  EXPECT_NEAR(placed->rect.center().y, 480 - 25, 1e-3);
  EXPECT_NEAR(placed->degrees, 100, 1e-4);
  EXPECT_NEAR(placed->scale.y, 0.5f, 1e-6);
}
TEST_F(UiTest, StretchedBackgroundCoversScreensOfAnyShape) {
  Object& back = ui::background(*canvas, "Back", {0, 0, 0, 1});
  for (Vec2 screen : {Vec2{540, 960}, Vec2{1920, 1080}, Vec2{1080, 2400}}) {
    const auto rect = screenRectOf(back, screen);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->min, (Vec2{0, 0}));
    EXPECT_EQ(rect->max, screen);
  }
}

// Anchors count from the safe part of the window, narrowed on a landscape window to a centred
// 3:4 column, and the reference is fitted to that part; backgrounds still fill the whole window.
TEST_F(UiTest, AnchorsAndScaleFollowTheSafeAreaAndALandscapeWindowsColumn) {
  Object& corner = canvas->createChild("Corner");
  corner.add<UiRect>(Vec2{100, 100}, Vec2{1, 1});
  corner.transform().setLocalPosition({-50, -50, 0});  // its top right corner on the anchor
  Object& back = ui::background(*canvas, "Back", {0, 0, 0, 1});
  struct Case {
    const char* what;
    ScreenFrame screen;
    Vec2 topRight;  // where the corner element's top right corner lands
    float scale;
  };
  const Case cases[] = {
      {"no insets", {{1080, 2400}}, {1080, 0}, 1},
      {"a notch and a home band", {{1080, 2400}, {90, 0, 60, 0}}, {1080, 90}, 1},
      {"a camera on the right of a turned phone",
       {{1080, 2400}, {0, 40, 0, 0}},
       {1040, 0},
       1040.0f / 1080},
      {"a landscape window", {{1280, 720}}, {640 + 270, 0}, 720.0f / 1920},
      {"a tablet, no wider than the column", {{1536, 2048}}, {1536, 0}, 2048.0f / 1920},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(canvasScale(c.screen), c.scale, 1e-4) << c.what;
    const auto rect = screenRectOf(corner, c.screen);
    ASSERT_TRUE(rect) << c.what;
    EXPECT_NEAR(rect->max.x, c.topRight.x, 1e-2) << c.what;
    EXPECT_NEAR(rect->min.y, c.topRight.y, 1e-2) << c.what;
    EXPECT_NEAR(rect->max.x - rect->min.x, 100 * c.scale, 1e-2) << c.what;
    const auto whole = screenRectOf(back, c.screen);
    EXPECT_EQ(whole->min, (Vec2{0, 0})) << c.what;
    EXPECT_EQ(whole->max, c.screen.size) << c.what;
  }
  // Insets wider than the window leave nothing to lay out on, and nothing turned inside out.
  const ScreenRect none = layoutArea({{100, 100}, {80, 80, 80, 80}});
  EXPECT_LE(none.min.x, none.max.x);
  EXPECT_LE(none.min.y, none.max.y);
}

TEST_F(UiTest, ButtonClicksOnReleaseInsideOnly) {
  int clicks = 0;
  Button& b = ui::button(*canvas, "B", {{0, 0}, {400, 200}}, "B");
  b.onClick([&] { ++clicks; });
  const Vec2 inside = centreOf(b.object(), engine.screenSize());
  engine.input().pointerPress(inside);
  frame();
  EXPECT_EQ(clicks, 0) << "a press alone is not a click";
  EXPECT_EQ(b.state(), Button::State::Pressed);
  engine.input().pointerRelease({5, 5});
  frame();
  EXPECT_EQ(clicks, 0) << "released outside";
  EXPECT_EQ(b.state(), Button::State::Normal);
  pressAndRelease(inside);
  EXPECT_EQ(clicks, 1);
}

// What the 3D scene sees of the pointer: the arena controllers react to pointerDown and cast
// a ray through it.
class SceneTapRecorder : public Behaviour {
 public:
  void update() override {
    if (!engine().input().pointerDown()) return;
    if (const auto hit = raycastFromScreen(engine(), engine().input().pointerPosition()))
      hits.push_back(hit->object);
  }
  std::vector<Object*> hits;
};

class UiOverSceneTest : public UiTest {
 protected:
  UiOverSceneTest() {
    Object& eye = scene->create("Eye");
    eye.setTag("MainCamera");
    eye.add<Camera>();
    cell = &scene->create("a22");
    cell->transform().setLocalPosition({0, 0, 10});
    cell->transform().setLocalScale({3, 3, 3});
    cell->add<BoxCollider>();
    recorder = &scene->create("Taps").add<SceneTapRecorder>();
    centre = engine.screenSize() * 0.5f;
  }
  Object* cell = nullptr;
  SceneTapRecorder* recorder = nullptr;
  Vec2 centre;
};

TEST_F(UiOverSceneTest, TapWithNothingInFrontReachesTheCell) {
  pressAndRelease(centre);
  EXPECT_EQ(recorder->hits, std::vector<Object*>{cell});
}

TEST_F(UiOverSceneTest, PressOnAButtonNeverReachesTheCellBehindIt) {
  int clicks = 0;
  ui::button(*canvas, "Over", {{0, 0}, {300, 300}}, "X").onClick([&] { ++clicks; });
  pressAndRelease(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(recorder->hits.empty());
}

TEST_F(UiOverSceneTest, DisabledButtonStillShieldsTheSceneButDoesNotClick) {
  int clicks = 0;
  Button& b = ui::button(*canvas, "Over", {{0, 0}, {300, 300}}, "X");
  b.onClick([&] { ++clicks; });
  b.interactable = false;
  pressAndRelease(centre);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(recorder->hits.empty());
}

TEST_F(UiOverSceneTest, InactiveOrPassThroughElementsLetThePointerThrough) {
  Object& hidden = ui::panel(*canvas, "Hidden", {{0, 0}, {600, 600}}, {0, 0, 0, 1});
  hidden.setActive(false);
  Object& glass = ui::panel(*canvas, "Glass", {{0, 0}, {600, 600}}, {1, 1, 1, 0.2f});
  glass.get<Image>()->catchesPointer = false;
  ui::text(*canvas, "Caption", {{0, 0}, {600, 600}}, "words", 40);
  pressAndRelease(centre);
  EXPECT_EQ(recorder->hits, std::vector<Object*>{cell});
}

TEST_F(UiTest, PanelInFrontOfAButtonTakesThePressAndTheButtonStaysUnclicked) {
  int clicks = 0;
  Button& behind = ui::button(*canvas, "Behind", {{0, 0}, {300, 300}}, "B");
  behind.onClick([&] { ++clicks; });
  Object& panel = ui::panel(*canvas, "Panel", {{0, 0}, {900, 900}}, {0, 0, 0, 1});
  const Vec2 at = centreOf(behind.object(), engine.screenSize());
  EXPECT_EQ(UiInput::elementAt(engine, at), &panel);
  pressAndRelease(at);
  EXPECT_EQ(clicks, 0);
  panel.setActive(false);
  pressAndRelease(at);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PressOnAButtonsIconReachesTheButton) {
  int clicks = 0;
  Button& b = ui::button(*canvas, "B", {{0, 0}, {300, 300}}, "");
  b.onClick([&] { ++clicks; });
  Object& icon = ui::panel(b.object(), "Icon", {{0, 0}, {100, 100}}, {1, 1, 1, 1});
  const Vec2 at = centreOf(icon, engine.screenSize());
  EXPECT_EQ(UiInput::elementAt(engine, at), &icon);
  pressAndRelease(at);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, HigherCanvasIsHitFirstWhateverTheOrderOfCreation) {
  Object& top = ui::canvas(*scene, "Top", 5);
  int low = 0, high = 0;
  ui::button(top, "High", {{0, 0}, {300, 300}}, "H").onClick([&] { ++high; });
  ui::button(*canvas, "Low", {{0, 0}, {300, 300}}, "L").onClick([&] { ++low; });
  pressAndRelease(engine.screenSize() * 0.5f);
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
}

TEST_F(UiTest, ButtonDestroyedWhilePressedIsForgottenSafely) {
  int clicks = 0;
  Button& b = ui::button(*canvas, "B", {{0, 0}, {300, 300}}, "B");
  b.onClick([&] { ++clicks; });
  const Vec2 at = centreOf(b.object(), engine.screenSize());
  engine.input().pointerPress(at);
  frame();
  engine.destroy(b.object());
  frame();
  engine.input().pointerRelease(at);
  frame();
  EXPECT_EQ(clicks, 0);
}

// Notes each call of its one operation under its own name.
class CallTarget : public Behaviour {
 public:
  CallTarget(std::vector<std::string>& calls, std::string name)
      : calls_(calls), name_(std::move(name)) {}
  void Hit() { calls_.push_back(name_); }
  std::span<const Operation> operations() const override {
    static constexpr Operation kOps[] = {op<&CallTarget::Hit>("Hit")};
    return kOps;
  }

 private:
  std::vector<std::string>& calls_;
  std::string name_;
};

// Ways a button's target dies while the button, on a canvas kept across scenes, lives on.
struct TargetEnd {
  const char* what;
  void (*end)(Engine& engine, Object& target);
};

const TargetEnd kTargetEnds[] = {
    {"its object destroyed",
     [](Engine& e, Object& target) {
       e.destroy(target);
       e.settle();
     }},
    {"its scene left",
     [](Engine& e, Object&) {
       e.loadScene("S");
       e.settle();
     }},
};

TEST_F(UiTest, ABindingToABehaviourThatDiedDoesNothingAndTheOthersStillRun) {
  for (const TargetEnd& c : kTargetEnds) {
    Object& kept = ui::canvas(*scene, "Kept");
    engine.keepAcrossScenes(kept);
    Button& button = ui::button(kept, "B", {}, "B");
    std::vector<std::string> calls;
    Object& target = scene->create("Target");
    button.bind(target.add<CallTarget>(calls, "target"), "Hit");
    button.bind(kept.add<CallTarget>(calls, "neighbour"), "Hit");
    button.onClick([&] { calls.push_back("action"); });
    c.end(engine, target);
    button.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"neighbour", "action"})) << c.what;
    engine.destroy(kept);
    engine.settle();
  }
}

// On its first call binds the button it was given to a further target, as a screen that arms a
// second step on the first press would.
class Arming : public Behaviour {
 public:
  Arming(Button& button, Behaviour& next) : button_(button), next_(next) {}
  void Arm() {
    if (!armed_) button_.bind(next_, "Hit");
    armed_ = true;
  }
  std::span<const Operation> operations() const override {
    static constexpr Operation kOps[] = {op<&Arming::Arm>("Arm")};
    return kOps;
  }

 private:
  Button& button_;
  Behaviour& next_;
  bool armed_ = false;
};

// What a click runs grows while it runs; what it ran when pressed runs in full and in order, and
// what was added runs from the next click on.
TEST_F(UiTest, ABindingOrActionAddedDuringAClickRunsFromTheNextClick) {
  Button& button = ui::button(*canvas, "B", {}, "B");
  std::vector<std::string> calls;
  button.bind(canvas->add<Arming>(button, canvas->add<CallTarget>(calls, "armed")), "Arm");
  button.bind(canvas->add<CallTarget>(calls, "after the arming"), "Hit");
  bool added = false;
  button.onClick([&] {
    calls.push_back("action");
    if (!added) button.onClick([&] { calls.push_back("added action"); });
    added = true;
  });
  button.onClick([&] { calls.push_back("last action"); });
  button.click();
  EXPECT_EQ(calls, (std::vector<std::string>{"after the arming", "action", "last action"}));
  calls.clear();
  button.click();
  EXPECT_EQ(calls, (std::vector<std::string>{"after the arming", "armed", "action", "last action",
                                             "added action"}));
}

TEST_F(UiTest, TogglesOfOneGroupExcludeEachOtherAndShowTheChoice) {
  Toggle& a = ui::toggle(*canvas, "A", {{-200, 0}, {300, 120}}, "A", 1);
  Toggle& b = ui::toggle(*canvas, "B", {{200, 0}, {300, 120}}, "B", 1);
  std::vector<std::string> changes;
  a.onChanged([&](bool on) { changes.push_back(std::string("a ") + (on ? "on" : "off")); });
  b.onChanged([&](bool on) { changes.push_back(std::string("b ") + (on ? "on" : "off")); });
  a.object().get<Button>()->click();
  b.object().get<Button>()->click();
  b.object().get<Button>()->click();  // a group keeps its choice on a second click
  EXPECT_EQ(changes, (std::vector<std::string>{"a on", "a off", "b on"}));
  EXPECT_FALSE(a.isOn());
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(a.graphic->activeSelf());
  EXPECT_TRUE(b.graphic->activeSelf());
  EXPECT_EQ(b.object().get<Button>()->state(), Button::State::Selected);
  EXPECT_EQ(a.object().get<Button>()->state(), Button::State::Normal);
}

// A toggle switched off by its group may grow the screen under the toggles' parent and listen
// further; the switch still reaches the toggles after it, and what was added takes part from
// then on.
TEST_F(UiTest, AToggleThatAddsSiblingsWhenSwitchedOffLeavesTheGroupWhole) {
  Toggle& a = ui::toggle(*canvas, "A", {}, "A", 1);
  Toggle& b = ui::toggle(*canvas, "B", {}, "B", 1);
  Toggle& c = ui::toggle(*canvas, "C", {}, "C", 0);
  int heard = 0;
  int heardLater = 0;
  b.onChanged([&](bool on) {
    if (on) return;
    b.onChanged([&](bool) { ++heardLater; });
    for (int k = 0; k < 8; ++k) ui::toggle(*canvas, "New" + std::to_string(k), {}, "N", 1);
  });
  b.onChanged([&](bool) { ++heard; });
  b.setOn(true);
  c.setOn(true);
  c.group = 1;  // joins while on, so that two of the group wait to be switched off
  a.setOn(true);
  EXPECT_TRUE(a.isOn());
  EXPECT_FALSE(b.isOn());
  EXPECT_FALSE(c.isOn());
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(heardLater, 0);
  ASSERT_NE(canvas->findChild("New7"), nullptr);
  Toggle& added = *canvas->findChild("New7")->get<Toggle>();
  added.setOn(true);
  EXPECT_FALSE(a.isOn());
  b.setOn(true);
  EXPECT_EQ(heardLater, 1);
}

TEST_F(UiTest, ToggleOnItsOwnFlipsOnEveryClick) {
  Toggle& t = ui::toggle(*canvas, "T", {{0, 0}, {300, 120}}, "T", 0);
  const Vec2 at = centreOf(t.object(), engine.screenSize());
  pressAndRelease(at);
  EXPECT_TRUE(t.isOn());
  pressAndRelease(at);
  EXPECT_FALSE(t.isOn());
}

TEST_F(UiTest, SliderFollowsTheDragWithinItsRangeAndShowsTheValue) {
  Slider& s = ui::slider(*canvas, "S", {{0, 0}, {800, 60}}, {0, 0, 0, 1}, {1, 1, 1, 1});
  s.minValue = 10;
  s.maxValue = 20;
  s.setValue(10);
  std::vector<float> seen;
  s.onChanged([&](float v) { seen.push_back(v); });
  const ScreenRect r = *screenRectOf(s.object(), engine.screenSize());
  const float y = r.center().y;
  engine.input().pointerPress({r.min.x + (r.max.x - r.min.x) * 0.25f, y});
  frame();
  EXPECT_NEAR(s.value(), 12.5f, 1e-4);
  engine.input().pointerMove({r.max.x + 100, y});  // beyond the end: held at the maximum
  frame();
  EXPECT_NEAR(s.value(), 20, 1e-4);
  EXPECT_NEAR(s.fill->get<Image>()->fillAmount, 1, 1e-4);
  EXPECT_NEAR(s.handle->transform().localPosition().x, 400, 1e-3);
  engine.input().pointerRelease({r.min.x, y});
  frame();
  engine.input().pointerMove({r.min.x, y});
  frame();
  EXPECT_NEAR(s.value(), 10, 1e-4) << "the release point still counts";
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(UiTest, LoadingBarSliderIgnoresThePointer) {
  Slider& s = ui::slider(*canvas, "Bar", {{0, 0}, {800, 60}}, {0, 0, 0, 1}, {1, 1, 1, 1});
  s.interactable = false;
  s.setValue(0.4f);
  const ScreenRect r = *screenRectOf(s.object(), engine.screenSize());
  pressAndRelease({r.max.x - 1, r.center().y});
  EXPECT_NEAR(s.value(), 0.4f, 1e-6);
  EXPECT_NEAR(s.fill->get<Image>()->fillAmount, 0.4f, 1e-6);
}

// A widget whose linked part (a toggle's check, a slider's fill or knob, a scroll bar's knob) was
// destroyed goes on working without it.
struct LostPart {
  const char* part;  // its path under the canvas
  void (*make)(Object& canvas);
  // Changes the widget and tells whether it took the change.
  bool (*use)(Object& widget);
};

const LostPart kLostParts[] = {
    {"W/Check", [](Object& canvas) { ui::toggle(canvas, "W", {}, "T", 0); },
     [](Object& w) {
       w.get<Toggle>()->setOn(true);
       return w.get<Toggle>()->isOn();
     }},
    {"W/Fill",
     [](Object& canvas) {
       ui::slider(canvas, "W", {{0, 0}, {800, 60}}, {}, {});
     },
     [](Object& w) {
       w.get<Slider>()->setValue(0.5f);
       return w.get<Slider>()->value() == 0.5f;
     }},
    {"W/Handle",
     [](Object& canvas) {
       ui::slider(canvas, "W", {{0, 0}, {800, 60}}, {}, {});
     },
     [](Object& w) {
       w.get<Slider>()->setValue(0.5f);
       return w.get<Slider>()->value() == 0.5f;
     }},
    {"W/Knob",
     [](Object& canvas) {
       Object& bar = ui::panel(canvas, "W", {{0, 0}, {800, 60}}, {});
       bar.add<Scrollbar>().handle = &ui::panel(bar, "Knob", {{0, 0}, {100, 60}}, {});
     },
     [](Object& w) {
       w.get<Scrollbar>()->setValue(0.5f);
       return w.get<Scrollbar>()->value() == 0.5f;
     }},
};

TEST_F(UiTest, AWidgetGoesOnWithoutALinkedPartThatWasDestroyed) {
  for (const LostPart& c : kLostParts) {
    c.make(*canvas);
    engine.destroy(*canvas->findChild(c.part));
    frame();
    Object& widget = *canvas->findChild("W");
    EXPECT_TRUE(c.use(widget)) << c.part;
    engine.destroy(widget);
    frame();
  }
}

// The engine's audio as the tests see it.
class AudioSourceTest : public UiTest {
 protected:
  AudioSourceTest() {
    auto owned = std::make_unique<RecordingAudio>();
    audio = owned.get();
    engine.setAudio(std::move(owned));
  }
  RecordingAudio* audio = nullptr;
};

TEST_F(AudioSourceTest, PlaysWhenItsObjectComesAliveAndFallsSilentWithIt) {
  Object& o = scene->create("Music");
  AudioSource& src = o.add<AudioSource>(SoundSettings{.clip = "menu-music", .loop = true});
  frame();
  ASSERT_EQ(audio->played().size(), 1u);
  EXPECT_EQ(audio->played()[0].clip, "menu-music");
  EXPECT_TRUE(src.isPlaying());
  o.setActive(false);
  EXPECT_FALSE(src.isPlaying());
  o.setActive(true);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(audio->played().size(), 2u);
  engine.destroy(o);
  frame();
  // The only voice left playing would be the loop we just destroyed.
  EXPECT_FALSE(audio->playing(1));
  EXPECT_FALSE(audio->playing(2));
}

TEST_F(AudioSourceTest, WaitsForPlayWhenNotPlayingOnEnable) {
  AudioSource& src = scene->create("Fx").add<AudioSource>(
      SoundSettings{.clip = "impact", .loop = true, .playOnEnable = false});
  frame();
  EXPECT_TRUE(audio->played().empty());
  src.play();
  src.play();  // a replay cuts the first voice off
  EXPECT_FALSE(audio->playing(1));
  EXPECT_TRUE(audio->playing(2));
}

// Every control clicks once it has done its work, and only when it really fires: a press let go
// outside, a silent control or a muted game make no click, and a muted game keeps none for later.
TEST_F(AudioSourceTest, AControlClicksWhenItFiresAndNotWhileTheSoundIsOff) {
  engine.setControlClick("click");
  Button& b = ui::button(*canvas, "B", {{0, 0}, {400, 200}}, "B");
  std::vector<std::string> heard;
  b.onClick([&] {
    for (const auto& p : audio->played()) heard.push_back(p.clip);
  });
  const Vec2 inside = centreOf(b.object(), engine.screenSize());
  engine.input().pointerPress(inside);
  frame();
  engine.input().pointerRelease({5, 5});
  frame();
  EXPECT_EQ(audio->timesPlayed("click"), 0) << "released outside";
  pressAndRelease(inside);
  EXPECT_TRUE(heard.empty()) << "the click follows what the control does";
  EXPECT_EQ(audio->timesPlayed("click"), 1);

  b.onClick([&] { audio->setPaused(true); });  // a control that switches the sound off
  b.click();
  EXPECT_EQ(audio->timesPlayed("click"), 1);
  b.click();
  EXPECT_EQ(audio->timesPlayed("click"), 1) << "no click is held while the sound is off";

  Button& quiet = ui::button(*canvas, "Quiet", {{0, 400}, {400, 200}}, "Q");
  quiet.clicks = false;
  audio->setPaused(false);
  quiet.click();
  EXPECT_EQ(audio->playedInAll(), 1);
}

}  // namespace
}  // namespace bt
