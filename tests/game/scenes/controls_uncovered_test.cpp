// Every control a screen shows can be pressed where it is drawn: nothing else lies over its
// middle, on windows of every shape. A leftover panel, advert or decoration over a button is a
// button the player cannot press.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"
#include "support/game_fixture.h"

namespace bt {
namespace {

// Portrait phones tall and classic, a tablet and a landscape desktop window.
constexpr Vec2 kWindows[] = {{540, 960}, {1080, 2400}, {1536, 2048}, {1280, 720}};

struct ScreenCase {
  const char* name;
  const char* scene;
  std::function<void(test::Game&)> setUp;
};

const ScreenCase kScreens[] = {
    {"Menu", "Menu", [](test::Game&) {}},
    {"ArenaChooser", "LevelSelect", [](test::Game& g) { g.prefs().setFloat("Coins", 5000); }},
    {"Settings", "SettingsMenu", [](test::Game&) {}},
    {"NoConnection", "NoConnections", [](test::Game&) {}},
    {"WinnerWithItsBanner", "Lv3_Winner",
     [](test::Game& g) {
       g.readyAdverts();
       g.prefs().setText("currentWinner", "Cross Winner");
     }},
    {"Arena", "Level_02", [](test::Game&) {}},
};

class ControlsUncovered : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ControlsUncovered, EveryShownControlIsTheOneAPressAtItsMiddleReaches) {
  const ScreenCase& c = GetParam();
  test::Game game;
  c.setUp(game);
  game.open(c.scene);
  game.seconds(5);  // every entry animation has ended
  for (const Vec2 window : kWindows) {
    game.resize(window);
    int checked = 0;
    game.engine.forEachObject([&](Object& o) {
      const auto* button = o.get<Button>();
      if (!button || !button->clickable() || !o.activeInHierarchy() || opacityOf(o) <= 0) return;
      // The advert's dim layer is a control that covers the screen on purpose.
      if (o.get<UiRect>() && o.get<UiRect>()->stretch) return;
      const auto rect = screenRectOf(o, window);
      if (!rect) return;
      // A card scrolled out of the chooser's view is out of reach on purpose.
      const Vec2 middle = rect->center();
      if (middle.x < 0 || middle.y < 0 || middle.x > window.x || middle.y > window.y) return;
      ++checked;
      const std::string where = o.name() + " on a " + std::to_string(int(window.x)) + " x " +
                                std::to_string(int(window.y)) + " window";
      const Object* top = UiInput::elementAt(game.engine, middle);
      EXPECT_EQ(UiInput::buttonAt(game.engine, middle), button)
          << where << " lies under " << (top ? top->name() : "nothing");
    });
    EXPECT_GT(checked, 0) << "no controls on " << c.scene;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlsUncovered, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt
