// A long window run through every scene, in turn and again, under the sanitizers with the leak
// check on: what the scenes, the renderer and the window hold over thousands of frames is let go.
#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "game/scenes/scene_list.h"
#include "support/temp_folder.h"
#include "support/window_pictures.h"

namespace bt {
namespace {

// Two rounds, so every scene is also opened after it was left: some three thousand frames.
constexpr int kRounds = 2;
constexpr int kFramesPerScene = 110;

TEST(WindowSoak, EveryScenePlaysInTurnAndTheRunEndsCleanly) {
  GameState state;
  std::string script;
  for (int round = 0; round < kRounds; ++round)
    for (const SceneEntry& scene : makeSceneList(state))
      script += "load " + scene.name + "\nframes " + std::to_string(kFramesPerScene) + "\n";
  const test::TempFolder dir("soak");
  const test::WindowRun r =
      test::runInWindow(dir.path(), {"--fps", "60", "--size", "270x480"}, script);
  if (r.noWindowHere()) GTEST_SKIP() << "no off-screen GL ES context here: " << r.err;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace bt
