#include "engine/core/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bt {
namespace {

// Where a point of view space lands on the screen's height, -1 at the bottom edge, 1 at the top.
float screenY(const Camera& camera, float aspect, Vec3 viewPoint) {
  const Vec4 clip = camera.projection(aspect) * Vec4{viewPoint.x, viewPoint.y, viewPoint.z, 1};
  return clip.y / clip.w;
}

struct LiftCase {
  const char* what;
  float aspect;
  float lift;
  float bottomOfReference;  // where the 3:5 view's bottom edge lands
  float middle;             // where the view's axis lands
};

// A portrait scene keeps its width below 3:5; a tall phone's extra height goes above and below
// the axis, or all of it above, so the ground before the board is no deeper than on 3:5.
constexpr float kHalfTan = 0.46630766f;  // tan 25°, half of the 50° view
constexpr LiftCase kLifts[] = {
    {"3:5 itself is not lifted", 0.6f, 1, -1, 0},
    {"wider than 3:5 is not lifted", 1.0f, 1, -1, 0},
    {"19.5:9, lifted: the bottom edge stays", 0.4615f, 1, -1, -(1 - 0.4615f / 0.6f)},
    {"16:9, lifted: the bottom edge stays", 0.5625f, 1, -1, -(1 - 0.5625f / 0.6f)},
    {"19.5:9, centred: the axis stays", 0.4615f, 0.5f, -0.4615f / 0.6f, 0},
};

TEST(Camera, ATallViewShowsItsExtraHeightWhereTheLiftSays) {
  Camera camera;
  camera.fovY = 50;
  camera.keepWidthBelow = 0.6f;
  for (const LiftCase& c : kLifts) {
    camera.tallViewLift = c.lift;
    EXPECT_NEAR(screenY(camera, c.aspect, {0, -10 * kHalfTan, -10}), c.bottomOfReference, 1e-4)
        << c.what;
    EXPECT_NEAR(screenY(camera, c.aspect, {0, 0, -10}), c.middle, 1e-4) << c.what;
    // A lens shifted, not turned: depth and sideways places are as they were.
    EXPECT_NEAR(screenY(camera, c.aspect, {3, 0, -10}), c.middle, 1e-4) << c.what;
  }
}

}  // namespace
}  // namespace bt
