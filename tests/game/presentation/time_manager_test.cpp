#include <gtest/gtest.h>

#include "support/game_run.h"

namespace bt::test {
namespace {

// The back button is live during a match; leaving in the middle of a slow motion must not take
// the slowed clock into the menu.
TEST(SlowMotionLeftBehind, LeavingTheArenaMidSlowMotionBringsTheClockBackToNormal) {
  GameRun run({"--quality", "2"});
  run.openArena(1, 2);
  run.tap(0);
  ASSERT_LT(run.engine().time().timeScale(), 1.0f);
  run.play("click BackButton\nframes 1\n");
  EXPECT_EQ(run.sceneName(), "Menu");
  EXPECT_EQ(run.engine().time().timeScale(), 1.0f);
  EXPECT_EQ(run.engine().time().fixedDeltaTime(), Time::kDefaultFixedStep);
}

}  // namespace
}  // namespace bt::test
