/*
 * Checks the conversion from rotation to Euler angles, and the helpers that move and turn a
 * transform along its own axes. Rotations are compared by what they do to vectors.
 */
#include "engine/anim/motion.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace bt {
namespace {

// Turns the three unit axes by both, since q and -q are the same rotation with different
// components.
void expectSameRotation(Quat a, Quat b) {
  for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
    const Vec3 ra = a.rotate(v), rb = b.rotate(v);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(ra[k], rb[k], 1e-3f);
  }
}

TEST(Motion, EulerAnglesReadBackFromARotation) {
  // At a pitch of 90 or -90 yaw and roll turn about one line, so many angle triples fit and the
  // angles themselves cannot be compared.
  constexpr Vec3 kAngles[] = {{0, 0, 0},     {30, 0, 0},  {0, 45, 0},  {0, 0, -60}, {10, 20, 30},
                              {-40, 170, 5}, {89, 10, 0}, {90, 30, 0}, {-90, 0, 0}, {60, -120, 80}};
  for (Vec3 a : kAngles) {
    SCOPED_TRACE(::testing::Message() << a.x << "," << a.y << "," << a.z);
    expectSameRotation(Quat::euler(eulerOf(Quat::euler(a))), Quat::euler(a));
  }
}

TEST(Motion, TurnsAndMovesFollowTheObjectsOwnAxes) {
  Engine engine(EngineConfig{nullptr, nullptr, 1});
  Object& o = engine.scene().create("Thing");
  o.transform().setLocalEuler({0, 90, 0});  // facing +X
  moveAlongOwnAxes(o.transform(), {0, 0, 2});
  EXPECT_NEAR(o.transform().localPosition().x, 2, 1e-5f);
  EXPECT_NEAR(o.transform().localPosition().z, 0, 1e-5f);
  turnLocal(o.transform(), {30, 0, 0});  // pitch about its own X, which points along world -Z
  // The local turn stands on the right of the product, so it applies first.
  expectSameRotation(o.transform().localRotation(),
                     Quat::euler({0, 90, 0}) * Quat::euler({30, 0, 0}));
  const Vec3 up = ownAxis(o.transform(), 1);
  EXPECT_NEAR(up.y, std::cos(30 * kDegToRad), 1e-5f);
}

}  // namespace
}  // namespace bt
