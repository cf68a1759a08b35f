/*
 * Queues a back press, runs one frame and counts clicks per button to show which control reacts.
 * Among several back controls the first one created wins, with hidden and disabled ones passed
 * over.
 */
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

TEST_F(BackControl, ClicksTheFirstClickableBackControlOnce) {
  int plain = 0, hidden = 0, disabled = 0, back = 0, second = 0;
  button("Plain", false, &plain);
  button("Hidden", true, &hidden).object().setActive(false);
  button("Disabled", true, &disabled).interactable = false;
  button("Back", true, &back);
  button("OtherBack", true, &second);
  pressBack();
  EXPECT_EQ(back, 1);
  EXPECT_EQ(plain + hidden + disabled + second, 0);
  engine.frame(1.0 / 60);
  EXPECT_EQ(back, 1) << "one key press clicked twice";
}

TEST_F(BackControl, WithoutABackControlTheKeyDoesNothing) {
  int plain = 0;
  button("Plain", false, &plain);
  pressBack();
  EXPECT_EQ(plain, 0);
}

}  // namespace
}  // namespace bt
