#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/builders.h"

namespace bt {
namespace {

// Escape on a desktop and the back key on a phone press the screen's back control.
class BackControl : public testing::Test {
 protected:
  BackControl() : engine(EngineConfig{nullptr, nullptr, 1}) {
    // canvas stays null until this builder runs, so the scene is loaded and applied here before a
    // test adds buttons.
    engine.setSceneList({{"S", [this](Scene& s) { canvas = &ui::canvas(s); }}});
    engine.loadScene("S");
    engine.applySceneRequest();
  }
  // The click handler keeps the pointer, so the counter must outlive the button's last click.
  Button& button(const char* name, bool back, int* clicks) {
    Button& b = ui::button(*canvas, name, {}, name);
    b.backControl = back;
    b.onClick([clicks] { ++*clicks; });
    return b;
  }
  void pressBack() {
    engine.input().pressBack();
    engine.frame(1.0 / 60);
  }
  Engine engine;
  Object* canvas = nullptr;
};

TEST_F(BackControl, ClicksTheClickableBackControlOnTopOnce) {
  int plain = 0, hidden = 0, disabled = 0, screen = 0, panel = 0;
  button("Plain", false, &plain);
  button("ScreenBack", true, &screen);
  button("Hidden", true, &hidden).object().setActive(false);
  button("Disabled", true, &disabled).interactable = false;
  // Built later, so drawn over the screen's back: a panel's close.
  button("PanelClose", true, &panel);
  EXPECT_TRUE(engine.answersBack());
  pressBack();
  EXPECT_EQ(panel, 1);
  EXPECT_EQ(plain + hidden + disabled + screen, 0);
  engine.frame(1.0 / 60);
  EXPECT_EQ(panel, 1) << "one key press clicked twice";
}

// An overlay on a higher canvas (an advert) is on top of the screen, whatever was built last.
TEST_F(BackControl, AHigherCanvasComesFirst) {
  int overlay = 0, screen = 0;
  Object& high = ui::canvas(engine.scene(), "Overlay", 10);
  Button& close = ui::button(high, "OverlayClose", {}, "X");
  close.backControl = true;
  close.onClick([&overlay] { ++overlay; });
  button("ScreenBack", true, &screen);
  pressBack();
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(screen, 0);
}

TEST_F(BackControl, WithoutABackControlTheKeyDoesNothing) {
  int plain = 0, hidden = 0;
  button("Plain", false, &plain);
  button("Hidden", true, &hidden).object().setActive(false);
  EXPECT_FALSE(engine.answersBack()) << "a phone's back would be kept from leaving the game";
  pressBack();
  EXPECT_EQ(plain + hidden, 0);
}

}  // namespace
}  // namespace bt
