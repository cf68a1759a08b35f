/*
 * Checks applyEase against hand-computed points and against rules that hold for whole groups of
 * curves. The tables are the input: one holds inner points, one lists the curves for the end-point
 * test, and one groups them into in, out and in-out families. The tables are kept by hand, so a
 * new Ease is tested only once it is added to them.
 */
#include "engine/anim/eases.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

// One sample: the curve, the progress t from 0 to 1, and the eased value. Back and Elastic leave
// the 0 to 1 range on the way, so expected may be negative or above one.
struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// Inner points worked out by hand from each curve's definition.
constexpr EasePoint kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, -0.0078125f},
    {Ease::InOutElastic, 0.75f, 1.0078125f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
};

constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,      Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic,
    Ease::InExpo,    Ease::OutExpo,     Ease::InOutExpo,  Ease::InBack,       Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce,
};

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(applyEase(e, 0), 0, 1e-6f);
    EXPECT_NEAR(applyEase(e, 1), 1, 1e-6f);
  }
}

// In the table an in-out curve at 0.25 is half its in curve at 0.5, as 0.125 is half of 0.25 for
// Quad. Back is the exception: -0.0996818 is not half of -0.0876975, so it cannot be built by
// halving InBack.
TEST(Eases, InnerPointsMatchTheCurves) {
  for (const EasePoint& p : kPoints) {
    SCOPED_TRACE(static_cast<int>(p.ease));
    EXPECT_NEAR(applyEase(p.ease, p.t), p.expected, 2e-5f) << "at t=" << p.t;
  }
}

// Each out curve is its in curve played backwards, and each in-out curve passes the middle at
// one half: a swapped or mistyped branch breaks one of these.
TEST(Eases, OutMirrorsInAndInOutIsHalfWayAtTheMiddle) {
  // Column order matters: the checks below read in, out and in-out as f[0], f[1] and f[2].
  constexpr Ease kFamilies[][3] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : kFamilies) {
    SCOPED_TRACE(static_cast<int>(f[0]));
    // For Quad at t = 0.3, out gives 1 - 0.7² = 0.51, and one minus in at 0.7 gives 1 - 0.49 =
    // 0.51.
    for (float t : {0.1f, 0.3f, 0.6f, 0.85f})
      EXPECT_NEAR(applyEase(f[1], t), 1 - applyEase(f[0], 1 - t), 1e-5f) << "at t=" << t;
    EXPECT_NEAR(applyEase(f[2], 0.5f), 0.5f, 1e-5f);
  }
}

}  // namespace
}  // namespace bt
