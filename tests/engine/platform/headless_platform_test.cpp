#include "engine/platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace bt {
namespace {

// A scripted drag must reach the game as a phone's finger would: the primary pointer and touch 0,
// so touch-driven behaviours (the camera drag) play in scripts as they do in the player's hand.
TEST(HeadlessPlatform, ScriptedDragIsThePrimaryPointerAndTouchZero) {
  Engine engine(EngineConfig{nullptr, nullptr, 1});
  HeadlessPlatform platform({540, 960}, 60);
  Input& in = engine.input();

  platform.injectPointer(PointerPhase::Down, {100, 200});
  ASSERT_TRUE(platform.pollEvents(engine));
  EXPECT_TRUE(in.pointerDownRaw());
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].id, 0);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  in.endFrame();

  platform.injectPointer(PointerPhase::Move, {130, 240});
  platform.pollEvents(engine);
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_EQ(in.pointerPosition(), (Vec2{130, 240}));
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.touches()[0].delta, (Vec2{30, 40}));
  in.endFrame();

  platform.injectPointer(PointerPhase::Up, {130, 240});
  platform.pollEvents(engine);
  EXPECT_TRUE(in.pointerUp());
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  in.endFrame();
  EXPECT_TRUE(in.touches().empty());
}

}  // namespace
}  // namespace bt
