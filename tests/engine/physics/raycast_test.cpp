/*
 * Checks that a world point projected to a pixel, and cast back from that pixel as a ray, meets
 * the right box. hitAt chains both steps through the main camera, so a test names a place and gets
 * the object seen there.
 */
#include "engine/physics/raycast.h"

#include <gtest/gtest.h>

#include "engine/core/box_collider.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"

namespace bt {
namespace {

// A camera at the origin looking down +Z at two boxes, one behind the other.
class RaycastTest : public ::testing::Test {
 protected:
  RaycastTest() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList({{"S", [this](Scene& s) {
                            Object& eye = s.create("Eye");
                            eye.setTag("MainCamera");
                            eye.add<Camera>();
                            near = &box(s, "Near", {0.5f, 0, 10});
                            far = &box(s, "Far", {0.5f, 0, 20});
                          }}});
    engine.loadScene("S");
    engine.applySceneRequest();
  }
  static Object& box(Scene& s, std::string name, Vec3 at) {
    Object& o = s.create(std::move(name));
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale({2, 2, 2});
    o.add<BoxCollider>();
    return o;
  }
  Object* hitAt(Vec3 world) {
    // Null stands both for a point that has no place on the screen and for a ray that meets
    // nothing.
    const auto pixel = worldToScreenPoint(*engine.mainCamera(), world, engine.screenSize());
    if (!pixel) return nullptr;
    const auto hit = raycastFromScreen(engine, *pixel);
    return hit ? hit->object : nullptr;
  }
  Engine engine;
  Object* near = nullptr;
  Object* far = nullptr;
};

TEST_F(RaycastTest, NearestEnabledColliderOfAnActiveObjectWins) {
  EXPECT_EQ(hitAt({0.5f, 0, 10}), near);
  near->get<BoxCollider>()->setEnabled(false);
  // The same ray goes on past the near box: from the origin through x = 0.5 at z = 10 it is at x =
  // 1 by z = 20, so it meets the far box off its centre.
  EXPECT_EQ(hitAt({0.5f, 0, 10}), far);
  far->setActive(false);
  EXPECT_EQ(hitAt({0.5f, 0, 10}), nullptr);
}

TEST_F(RaycastTest, ScreenProjectionPutsPlusXRightAndPlusYUp) {
  const Camera& cam = *engine.mainCamera();
  const Vec2 screen = engine.screenSize();
  const auto centre = worldToScreenPoint(cam, {0, 0, 10}, screen);
  const auto right = worldToScreenPoint(cam, {1, 0, 10}, screen);
  const auto up = worldToScreenPoint(cam, {0, 1, 10}, screen);
  ASSERT_TRUE(centre && right && up);
  EXPECT_NEAR(centre->x, screen.x / 2, 0.01f);
  EXPECT_NEAR(centre->y, screen.y / 2, 0.01f);
  EXPECT_GT(right->x, centre->x);
  // Pixel rows count downwards, so a higher point has the smaller y. A point behind the camera
  // gives no pixel at all.
  EXPECT_LT(up->y, centre->y);
  EXPECT_FALSE(worldToScreenPoint(cam, {0, 0, -10}, screen));
}

TEST_F(RaycastTest, MissBesideTheBoxesHitsNothing) { EXPECT_EQ(hitAt({4, 0, 10}), nullptr); }

}  // namespace
}  // namespace bt
