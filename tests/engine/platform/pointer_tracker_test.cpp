/*
 * Feeds mouse and finger events to a `PointerTracker` and reads the outcome from the `Input` it
 * writes to. The mouse appears as touch 0 while held, and fingers get small ids from 1 whatever
 * number the platform gives them. The tracker remembers what is down between events, while
 * `endFrame()` closes each frame on the `Input` side, so presses and releases are checked before
 * that call.
 */
#include "engine/platform/pointer_tracker.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

// Returns a pointer into the input's own list, or null when no touch has that id. Look it up again
// after each event, since the list may have changed.
const Touch* touch(const Input& in, int id) {
  for (const Touch& t : in.touches())
    if (t.id == id) return &t;
  return nullptr;
}

class Pointer : public testing::Test {
 protected:
  PointerTracker tracker;
  Input in;
};

TEST_F(Pointer, MouseIsThePrimaryPointerAndTouchZeroOnlyWhileHeld) {
  tracker.mouse(PointerPhase::Move, {5, 5}, in);
  EXPECT_TRUE(in.touches().empty()) << "hovering is not touching";
  EXPECT_EQ(in.pointerPosition(), (Vec2{5, 5}));
  tracker.mouse(PointerPhase::Down, {10, 20}, in);
  EXPECT_TRUE(in.pointerDownRaw());
  ASSERT_NE(touch(in, 0), nullptr);
  EXPECT_EQ(touch(in, 0)->phase, TouchPhase::Began);
  in.endFrame();
  tracker.mouse(PointerPhase::Move, {14, 23}, in);
  EXPECT_EQ(touch(in, 0)->phase, TouchPhase::Moved);
  // Measured from the press: (14, 23) - (10, 20) = (4, 3).
  EXPECT_EQ(touch(in, 0)->delta, (Vec2{4, 3}));
  tracker.mouse(PointerPhase::Up, {14, 23}, in);
  EXPECT_TRUE(in.pointerUp());
  EXPECT_EQ(touch(in, 0)->phase, TouchPhase::Ended);
  in.endFrame();
  // A release that never had its press (the button went down outside the window) is no click.
  tracker.mouse(PointerPhase::Up, {1, 1}, in);
  // The frame was ended after the real release, so a true here could only come from the stray one.
  EXPECT_FALSE(in.pointerUp());
}

TEST_F(Pointer, FirstFingerDrivesThePointerAndOthersOnlyTheTouchList) {
  tracker.finger(9001, PointerPhase::Down, {100, 200}, in);
  tracker.finger(9002, PointerPhase::Down, {300, 400}, in);
  EXPECT_TRUE(in.pointerDownRaw());
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 200}));
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touches()[0].id, 1);
  EXPECT_EQ(in.touches()[1].id, 2);
  in.endFrame();
  tracker.finger(9002, PointerPhase::Move, {310, 400}, in);
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 200})) << "the second finger moved the pointer";
  tracker.finger(9002, PointerPhase::Up, {310, 400}, in);
  EXPECT_FALSE(in.pointerUp()) << "lifting the second finger released the pointer";
  tracker.finger(9001, PointerPhase::Up, {101, 201}, in);
  EXPECT_TRUE(in.pointerUp());
  in.endFrame();
  // Ids are given again once free, so they stay small over a long session.
  tracker.finger(777, PointerPhase::Down, {1, 1}, in);
  // Both fingers were lifted and the frame ended, so finger 777 gets id 1 again instead of 3.
  EXPECT_EQ(in.touches().back().id, 1);
}

TEST_F(Pointer, MovesOfAnUnknownFingerAreIgnored) {
  // With no Down before them, these events have no touch to update and must not create one.
  tracker.finger(5, PointerPhase::Move, {1, 1}, in);
  tracker.finger(5, PointerPhase::Up, {1, 1}, in);
  EXPECT_TRUE(in.touches().empty());
  EXPECT_FALSE(in.pointerUp());
}

}  // namespace
}  // namespace bt
