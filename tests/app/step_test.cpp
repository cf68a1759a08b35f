/*
 * Steps a Runtime frame by frame on a headless backend that logs each poll, clock reading and
 * wait, then checks the log, the frame count and how stepping ends. StepRun begins an empty scene,
 * so the log holds only what the run itself asks for. The tests then call step() or pacedStep() on
 * its runtime.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

// A headless backend that writes down what the run asks of it, and can be closed by the player.
class RecordingPlatform : public HeadlessPlatform {
 public:
  explicit RecordingPlatform(std::vector<std::string>& calls)
      : HeadlessPlatform({540, 960}, 60), calls_(calls) {}
  // Logs before looking at closed, so a poll that reports the close is logged too.
  bool pollEvents(Engine& engine) override {
    calls_.push_back("poll");
    return !closed && HeadlessPlatform::pollEvents(engine);
  }
  double frameSeconds(Engine& engine) override {
    calls_.push_back("clock");
    return HeadlessPlatform::frameSeconds(engine);
  }
  void awaitNextFrame(Engine&) override { calls_.push_back("wait"); }
  bool closed = false;

 private:
  std::vector<std::string>& calls_;
};

struct StepRun {
  explicit StepRun(std::optional<std::int64_t> frameLimit = std::nullopt) {
    Options options;
    options.probeUrl = "";
    options.prefs = (folder / "prefs.json").string();
    options.frames = frameLimit;
    auto owned = std::make_unique<RecordingPlatform>(calls);
    // Taken before the move hands ownership to the runtime; good only while the runtime lives.
    platform = owned.get();
    runtime = std::make_unique<Runtime>(options, std::move(owned), out, err);
    runtime->engine().setSceneList({{"Empty", [](Scene&) {}}});
    EXPECT_TRUE(runtime->begin("Empty"));
  }
  // Members die in reverse order, so the runtime goes first, while the log, streams and folder it
  // uses still exist.
  test::TempFolder folder{"step"};
  std::vector<std::string> calls;
  std::ostringstream out, err;
  RecordingPlatform* platform = nullptr;
  std::unique_ptr<Runtime> runtime;
};

TEST(RuntimeStep, OneCallIsOneFrameThatNeverWaitsForTheCap) {
  StepRun run;
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(run.runtime->step());
  EXPECT_EQ(run.runtime->framesRun(), 3);
  EXPECT_NEAR(run.runtime->engine().time().realNow(), 3.0 / 60, 1e-6);
  EXPECT_EQ(run.calls,
            (std::vector<std::string>{"poll", "clock", "poll", "clock", "poll", "clock"}));
}

TEST(RuntimeStep, ThePacedStepWaitsBeforeItsFrameNotInsideIt) {
  StepRun run;
  ASSERT_TRUE(run.runtime->pacedStep());
  EXPECT_EQ(run.calls, (std::vector<std::string>{"wait", "poll", "clock"}));
}

TEST(RuntimeStep, ALoopOfStepsEndsAtTheFrameLimitOrWhenThePlayerCloses) {
  StepRun limited(5);
  int steps = 0;
  while (limited.runtime->step()) ++steps;
  // With a limit of 5, the fifth step runs its frame but returns false, so the loop counts 4.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(limited.runtime->framesRun(), 5);
  EXPECT_FALSE(limited.runtime->step());
  EXPECT_EQ(limited.runtime->framesRun(), 5);

  StepRun closed;
  ASSERT_TRUE(closed.runtime->step());
  closed.platform->closed = true;
  EXPECT_FALSE(closed.runtime->step());
  EXPECT_TRUE(closed.runtime->finished());
  // The step that finds the window closed runs no frame, so the count stays at 1.
  EXPECT_EQ(closed.runtime->framesRun(), 1);
}

}  // namespace
}  // namespace bt
