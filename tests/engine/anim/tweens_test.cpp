/*
 * Starts tweens on an object's position, rotation and scale, runs a counted number of frames and
 * reads the transform back. A fixture frame is 1/32 s, so a tween of 0.5 s takes 16 frames and its
 * middle falls on frame 8. The count of active tweens shows whether a finished or orphaned one was
 * let go.
 */
#include "engine/anim/tweens.h"

#include "support/anim_fixture.h"

namespace bt {
namespace {

using TweensTest = test::AnimTest;

float y(const Object& o) { return o.transform().localPosition().y; }

TEST_F(TweensTest, WaitsForItsDelayThenMovesFromWhereTheObjectIsThen) {
  Object& o = object();
  engine.tweens().moveLocal(o, Axis::Y, 10, 0.5f).after(0.25f);
  run(4);
  // The start value is read when the delay ends, not when the tween is made: from 2 to 10, half
  // way is 6, where a start at 0 would give 5.
  o.transform().setLocalAxis(1, 2);  // moved by someone else during the delay
  run(4);
  EXPECT_FLOAT_EQ(y(o), 2);
  run(8);  // half way
  EXPECT_FLOAT_EQ(y(o), 6);
  run(8);
  EXPECT_FLOAT_EQ(y(o), 10);
  EXPECT_EQ(engine.tweens().active(), 0u);
}

TEST_F(TweensTest, EaseShapesTheWayButNotTheEnd) {
  Object& o = object();
  engine.tweens().moveLocal(o, Axis::X, 8, 0.5f).ease(Ease::InQuad);
  run(8);
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, 2);  // 8 × 0.5²
  run(8);
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, 8);
}

TEST_F(TweensTest, PingPongRunsThereAndBackWithoutEnd) {
  Object& o = object();
  engine.tweens().moveLocal(o, Axis::Y, 10, 0.5f).pingPong();
  // Pairs of frames to run and the height then reached. There and back takes 32 frames, so the
  // last 64 are two full rounds and end at 10 again.
  const std::pair<int, float> kExpected[] = {{16, 10}, {8, 5}, {8, 0}, {8, 5}, {8, 10}, {64, 10}};
  for (auto [frames, at] : kExpected) {
    run(frames);
    EXPECT_NEAR(y(o), at, 1e-4f);
  }
  EXPECT_EQ(engine.tweens().active(), 1u);
}

TEST_F(TweensTest, DurationZeroSetsAtOnceAfterTheDelay) {
  Object& now = object("Now");
  Object& later = object("Later");
  engine.tweens().moveLocal(now, Axis::Z, 7, 0);
  engine.tweens().scale(later, {3, 3, 3}, 0).after(0.5f);
  run(1);
  EXPECT_FLOAT_EQ(now.transform().localPosition().z, 7);
  EXPECT_FLOAT_EQ(later.transform().localScale().x, 1);
  // 1 + 15 frames make the 0.5 s of delay, and the scale jumps on the frame that completes it.
  run(15);
  EXPECT_FLOAT_EQ(later.transform().localScale().x, 3);
}

TEST_F(TweensTest, TweensOnOneObjectDriveTheirOwnCoordinatesAtOnce) {
  Object& o = object();
  o.transform().setLocalEuler({10, 20, 0});
  engine.tweens().moveLocal(o, Axis::X, 4, 0.5f);
  engine.tweens().moveLocal(o, Axis::Y, -4, 0.25f);
  engine.tweens().rotateZ(o, 90, 0.5f);
  engine.tweens().scale(o, {2, 2, 2}, 0.5f);
  run(8);
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, 2);
  // The Y tween lasts 0.25 s, so it is already done while X is half way.
  EXPECT_FLOAT_EQ(y(o), -4);
  run(8);
  const Transform& t = o.transform();
  EXPECT_FLOAT_EQ(t.localPosition().x, 4);
  EXPECT_FLOAT_EQ(t.localPosition().y, -4);
  EXPECT_EQ(t.localEuler(), (Vec3{10, 20, 90}));
  EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweensTest, ATweenDiesWithItsObjectAndWithItsScene) {
  Object& doomed = object("Doomed");
  Object& stays = object("Stays");
  // Ping-pong tweens do not end by themselves, so a falling count can only come from the object or
  // the scene going away.
  engine.tweens().moveLocal(doomed, Axis::Y, 10, 1).pingPong();
  engine.tweens().moveLocal(stays, Axis::Y, 10, 1).pingPong();
  run(4);
  engine.destroy(doomed);
  run(4);
  EXPECT_EQ(engine.tweens().active(), 1u);
  engine.loadScene("Two");
  run(4);
  EXPECT_EQ(engine.tweens().active(), 0u);
}

TEST_F(TweensTest, GameTimeDrivesThemSoSlowMotionStretchesThem) {
  Object& o = object();
  engine.tweens().moveLocal(o, Axis::Y, 10, 0.5f);
  engine.time().setTimeScale(0.5f);
  // 16 frames are 0.5 s of real time but 0.25 s of game time, half the tween.
  run(16);
  EXPECT_FLOAT_EQ(y(o), 5);
}

}  // namespace
}  // namespace bt
