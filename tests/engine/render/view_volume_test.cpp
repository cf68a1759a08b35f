#include "engine/render/view_volume.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

Mat4 columns(Vec3 x, Vec3 y, Vec3 z, Vec3 at) {
  Mat4 m = Mat4::identity();
  m.m[0] = {x.x, x.y, x.z, 0};
  m.m[1] = {y.x, y.y, y.z, 0};
  m.m[2] = {z.x, z.y, z.z, 0};
  m.m[3] = {at.x, at.y, at.z, 1};
  return m;
}

Mat4 placed(Vec3 at, float scale) {
  return columns({scale, 0, 0}, {0, scale, 0}, {0, 0, scale}, at);
}

struct SightCase {
  const char* name;
  bool orthographic;  // else a 60° camera at the origin looking down −Z, seeing 0.1 to 100 away
  Mat4 model;
  bool shown;
};

// Culling that is too eager makes a mesh blink out at the screen's edge, so the cases that
// matter are the ones just reaching into the view.
const SightCase kCases[] = {
    {"Ahead", false, placed({0, 0, -10}, 1), true},
    {"Behind", false, placed({0, 0, 10}, 1), false},
    {"FarToTheSide", false, placed({50, 0, -10}, 1), false},
    {"BeyondTheFarPlane", false, placed({0, 0, -102}, 1), false},
    {"CornerReachingPastTheFarPlane", false, placed({0, 0, -100.5f}, 1), true},
    {"OutsideButBigEnoughToReachIn", false, placed({20, 0, -10}, 30), true},
    // A parent's uneven scale under a turn skews the axes: the far corner reaches 9.98 units
    // from the centre, further than √3/2 of the longest axis (8.7).
    {"SkewedCornerReachingIn", true, columns({10, 0, 0}, {9.9f, 1, 0}, {0, 0, 1}, {-10.5f, 0, 0}),
     true},
    {"SkewedButOut", true, columns({10, 0, 0}, {9.9f, 1, 0}, {0, 0, 1}, {-11.5f, 0, 0}), false},
};

TEST(ViewVolume, ShowsWhatReachesTheViewAndNothingWhollyOutside) {
  const Mat4 perspective = Mat4::perspective(60, 1, 0.1f, 100);
  const Mat4 orthographic = Mat4::orthographic(-1, 1, -1, 1, -100, 100);
  for (const SightCase& c : kCases) {
    const ViewVolume volume(c.orthographic ? orthographic : perspective);
    EXPECT_EQ(volume.mayShow(c.model), c.shown) << c.name;
  }
}

}  // namespace
}  // namespace bt
