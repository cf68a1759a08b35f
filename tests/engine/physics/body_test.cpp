#include "engine/physics/body.h"

#include "support/anim_fixture.h"

namespace bt {
namespace {

using BodyTest = test::AnimTest;

// Pushes its body in its own fixed step, the way the game's movers do.
class Pusher : public Behaviour {
 public:
  explicit Pusher(Vec3 force) : force_(force) {}
  void fixedUpdate() override { object().get<Body>()->addForce(force_); }

 private:
  Vec3 force_;
};

// 1/32 s frames and 0.02 s steps: 50 steps in 50 frames' worth of 1.5625 s.
TEST_F(BodyTest, AForceAcceleratesByItsMassOncePerFixedStep) {
  Object& o = object();
  Body& b = o.add<Body>(2.0f);
  o.add<Pusher>(Vec3{4, 0, 0});
  run(32);  // one second: 50 fixed steps
  EXPECT_NEAR(b.velocity.x, 2.0f * 1.0f, 0.05f);
  // Semi-implicit steps: x = a·dt²·n(n+1)/2.
  EXPECT_NEAR(o.transform().localPosition().x, 2.0f * 0.02f * 0.02f * 50 * 51 / 2, 0.05f);
}

TEST_F(BodyTest, DragBringsAPushedBodyToASteadySpeed) {
  Object& o = object();
  Body& b = o.add<Body>(1.0f, 2.0f);
  o.add<Pusher>(Vec3{0, 0, 6});
  run(160);
  const float steady = b.velocity.z;
  EXPECT_NEAR(steady, 6.0f / 2.0f, 0.15f);
  run(32);
  EXPECT_NEAR(b.velocity.z, steady, 1e-3f);
}

TEST_F(BodyTest, AnImpulseChangesTheVelocityAtTheNextStep) {
  Object& o = object();
  Body& b = o.add<Body>(4.0f);
  run(1);
  b.addImpulse({0, 8, 0});
  run(1);
  EXPECT_FLOAT_EQ(b.velocity.y, 2);
  run(32);
  EXPECT_FLOAT_EQ(b.velocity.y, 2);
}

TEST_F(BodyTest, ADestroyedOrInactiveBodyIsNoLongerIntegrated) {
  Object& gone = object("Gone");
  gone.add<Body>();
  Object& idle = object("Idle");
  Body& b = idle.add<Body>();
  run(1);
  EXPECT_EQ(engine.bodies().alive(), 2u);
  engine.destroy(gone);
  idle.setActive(false);
  b.addImpulse({1, 0, 0});
  run(4);
  EXPECT_EQ(engine.bodies().alive(), 0u);
  EXPECT_EQ(idle.transform().localPosition().x, 0);
}

}  // namespace
}  // namespace bt
