#include "engine/anim/camera_shake.h"

#include "engine/core/engine.h"
#include "support/anim_fixture.h"

namespace bt {
namespace {

using CameraShakeTest = test::AnimTest;

Vec3 offsetAfter(Engine& e, Object& cam, int frames) {
  for (int k = 0; k < frames; ++k) e.frame(test::AnimTest::kFrame);
  return cam.transform().localPosition() - Vec3{1, 2, 3};
}

TEST_F(CameraShakeTest, MovesTheMainCameraAndFadesOutByItselfLeavingItWhereItWas) {
  Object& cam = camera();
  engine.cameraShake().shakeOnce(4, 4, 0.1f, 1);
  float furthest = 0;
  for (int k = 0; k < 20; ++k) furthest = std::max(furthest, length(offsetAfter(runner(), cam, 1)));
  EXPECT_GT(furthest, 0.05f);
  run(20);  // 1.25 s in all: past fade-in and fade-out
  EXPECT_EQ(engine.cameraShake().shaking(), 0u);
  const Transform& t = cam.transform();
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(t.localPosition()[a], (Vec3{1, 2, 3})[a], 1e-5f);
    EXPECT_NEAR(t.localEuler()[a], (Vec3{6, 0, 0})[a], 1e-5f);
  }
}

// The shake takes back only its own offset, so a move of the camera during it is kept.
TEST_F(CameraShakeTest, AMoveOfTheCameraDuringTheShakeIsKept) {
  Object& cam = camera();
  engine.cameraShake().shakeOnce(4, 4, 0.1f, 0.5f);
  run(5);
  Vec3 p = cam.transform().localPosition();
  p.z += 10;
  cam.transform().setLocalPosition(p);
  run(30);
  EXPECT_NEAR(cam.transform().localPosition().z, 13, 1e-4f);
}

TEST(CameraShakeSum, ShakesAtOnceAddUp) {
  auto offsets = [](bool first, bool second) {
    Engine e(EngineConfig{nullptr, nullptr, 1});
    e.setSceneList({{"One", [](Scene&) {}}});
    e.loadScene("One");
    e.applySceneRequest();
    Object& cam = e.scene().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<Camera>();
    cam.transform().setLocalPosition({1, 2, 3});
    // Always two shakes, so each draws the same noise seed in every run; magnitude 0 is none.
    e.cameraShake().shakeOnce(first ? 4.0f : 0.0f, 4, 0.1f, 1);
    e.cameraShake().shakeOnce(second ? 2.0f : 0.0f, 7, 0.3f, 2);
    std::vector<Vec3> seen;
    for (int k = 0; k < 12; ++k) seen.push_back(offsetAfter(e, cam, 1));
    return seen;
  };
  const auto both = offsets(true, true), a = offsets(true, false), b = offsets(false, true);
  for (std::size_t k = 0; k < both.size(); ++k)
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(both[k][axis], a[k][axis] + b[k][axis], 1e-4f);
}

}  // namespace
}  // namespace bt
