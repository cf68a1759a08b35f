// The edges of the finger-turned cameras, the tap-to-explode object and the scenery that ends
// itself. Each test builds its own objects into an arena scene; at 50 frames a second every frame
// runs exactly one fixed step of 0.02 s.
#include <algorithm>
#include <vector>

#include "engine/core/camera.h"
#include "engine/physics/body.h"
#include "game/presentation/BaloonForce.h"
#include "game/presentation/ExplodingEffect.h"
#include "game/presentation/MovimentoTreno.h"
#include "game/presentation/RotatingShuttle.h"
#include "game/presentation/RotationCameraTouch.h"
#include "game/presentation/TouchCamera.h"
#include "support/game_run.h"

namespace bt {
namespace {

constexpr int kFps = 50;

// One frame with exactly these fingers on the screen.
void fingers(test::GameRun& run, std::vector<Touch> touches) {
  run.engine().input().setTouches(std::move(touches));
  run.frame();
}

Touch finger(int id, Vec2 at, TouchPhase phase) { return {id, at, {}, phase}; }

TEST(TouchCameraEdges, ASecondFingerFreezesTheTurnAndOneFingerLeftTurnsOnFromItsLastOneFingerStep) {
  test::GameRun run({"--quality", "2", "--seed", "1"}, kFps);
  run.open("Level_01");
  Object& eye = run.engine().scene().create("EdgeEye");
  eye.add<Camera>();  // orthographic size 5 on a 960-pixel-high screen: 96 pixels make 1 degree
  eye.add<TouchCamera>();
  run.frame();
  auto pitch = [&] { return eye.transform().localEuler().x; };

  fingers(run, {finger(0, {100, 500}, TouchPhase::Began)});
  EXPECT_EQ(pitch(), 0) << "the first step only records the finger";
  fingers(run, {finger(0, {196, 500}, TouchPhase::Moved)});
  EXPECT_NEAR(pitch(), 1, 1e-4f);

  // While two fingers are down, and in the frame the second one lifts, the first one's motion
  // turns nothing.
  fingers(run,
          {finger(0, {250, 500}, TouchPhase::Moved), finger(1, {400, 700}, TouchPhase::Began)});
  fingers(run,
          {finger(0, {300, 500}, TouchPhase::Moved), finger(1, {420, 720}, TouchPhase::Moved)});
  fingers(run,
          {finger(0, {340, 500}, TouchPhase::Moved), finger(1, {420, 720}, TouchPhase::Ended)});
  EXPECT_NEAR(pitch(), 1, 1e-4f);
  EXPECT_EQ(eye.transform().localEuler().y, 0);

  // Alone again, the finger turns the camera by all its motion since x 196.
  fingers(run, {finger(0, {388, 500}, TouchPhase::Moved)});
  EXPECT_NEAR(pitch(), 3, 1e-3f);

  // Lifted and put down elsewhere, it starts a new drag instead of turning by the jump.
  fingers(run, {});
  fingers(run, {finger(0, {20, 100}, TouchPhase::Began)});
  EXPECT_NEAR(pitch(), 3, 1e-3f);
}

TEST(TouchCameraEdges, WhenTheFirstFingerLiftsAndAnotherStaysTheDragStartsOverWithoutAJump) {
  test::GameRun run({"--quality", "2", "--seed", "1"}, kFps);
  run.open("Level_01");
  Object& eye = run.engine().scene().create("EdgeEye");
  eye.add<Camera>();
  eye.add<TouchCamera>();
  run.frame();
  fingers(run, {finger(0, {100, 500}, TouchPhase::Began)});
  fingers(run, {finger(0, {196, 500}, TouchPhase::Moved)});
  ASSERT_NEAR(eye.transform().localEuler().x, 1, 1e-4f);
  fingers(run, {finger(0, {196, 500}, TouchPhase::Stationary),
                finger(1, {500, 800}, TouchPhase::Began)});
  fingers(run, {finger(1, {500, 800}, TouchPhase::Stationary)});
  EXPECT_NEAR(eye.transform().localEuler().x, 1, 1e-4f) << "the gap between the fingers is no drag";
  EXPECT_NEAR(eye.transform().localEuler().y, 0, 1e-4f);
  fingers(run, {finger(1, {596, 800}, TouchPhase::Moved)});
  EXPECT_NEAR(eye.transform().localEuler().x, 2, 1e-3f) << "the finger left behind drags on";
}

struct DragRig {
  Object* cam;
  RotationCameraTouch* control;
};

DragRig dragRig(test::GameRun& run, Vec3 euler) {
  Object& cam = run.engine().scene().create("EdgeCam");
  cam.transform().setLocalEuler(euler);
  auto& control = run.engine().scene().create("EdgeCamControl").add<RotationCameraTouch>();
  control.cam = &cam;
  run.frame();
  return {&cam, &control};
}

TEST(RotationCameraTouchEdges, TheFirstDragGoesOnFromTheCamerasOwnAngles) {
  test::GameRun run({"--quality", "2", "--seed", "1"}, kFps);
  run.open("Level_01");
  const DragRig rig = dragRig(run, {8, -12, 0});
  fingers(run, {finger(0, {200, 300}, TouchPhase::Began)});
  fingers(run, {finger(0, {200, 300}, TouchPhase::Moved)});
  const Vec3 still = rig.cam->transform().localEuler();
  EXPECT_NEAR(still.x, 8, 1e-4f);
  EXPECT_NEAR(still.y, -12, 1e-4f);
  // 20 pixels right for one 0.02 s step at speed 0.5 against direction -1: a twentieth of a degree.
  fingers(run, {finger(0, {220, 300}, TouchPhase::Moved)});
  const Vec3 moved = rig.cam->transform().localEuler();
  EXPECT_NEAR(moved.x, 8, 1e-4f);
  EXPECT_NEAR(moved.y, -12.05f, 1e-4f);
}

// Two fingers down, the second one the reference; whichever lifts, the one left becomes the
// reference where it stands, so the camera neither jumps nor drifts while it is held still.
TEST(RotationCameraTouchEdges, WhenOneOfTwoFingersLiftsTheOtherBecomesTheReference) {
  for (int lifted : {0, 1}) {
    SCOPED_TRACE(lifted == 0 ? "first finger lifts" : "second finger lifts");
    test::GameRun run({"--quality", "2", "--seed", "1"}, kFps);
    run.open("Level_01");
    const DragRig rig = dragRig(run, {});
    const Vec2 at[2] = {{100, 100}, {110, 104}};
    auto both = [&](TouchPhase second) {
      return std::vector<Touch>{finger(0, at[0], TouchPhase::Stationary), finger(1, at[1], second)};
    };
    fingers(run, {finger(0, at[0], TouchPhase::Began)});
    fingers(run, both(TouchPhase::Began));
    fingers(run, both(TouchPhase::Stationary));
    EXPECT_NE(rig.cam->transform().localEuler(), Vec3{}) << "the first finger, held away from the "
                                                            "second one's touch-down, turns";

    std::vector<Touch> lift = both(TouchPhase::Stationary);
    lift[static_cast<std::size_t>(lifted)].phase = TouchPhase::Ended;
    fingers(run, lift);
    const Touch left = lift[static_cast<std::size_t>(1 - lifted)];
    const Vec3 settled = rig.cam->transform().localEuler();
    for (int k = 0; k < 5; ++k)
      fingers(run, {finger(left.id, left.position, TouchPhase::Stationary)});
    EXPECT_EQ(rig.cam->transform().localEuler(), settled);

    fingers(run, {finger(left.id, left.position + Vec2{40, 0}, TouchPhase::Moved)});
    EXPECT_NEAR(rig.cam->transform().localEuler().y, settled.y - 0.1f, 1e-4f);
    EXPECT_NEAR(rig.cam->transform().localEuler().x, settled.x, 1e-4f);
  }
}

struct TapCase {
  const char* what;
  std::vector<int> taps;  // frames with a press, counted from the object's first frame
  int burstFrame;         // 0: never
};

std::vector<int> everyFrame(int last) {
  std::vector<int> frames(static_cast<std::size_t>(last));
  for (int k = 0; k < last; ++k) frames[static_cast<std::size_t>(k)] = k + 1;
  return frames;
}

// With a delay of 0.51 s the countdown is still 0.01 after frame 25 and below zero after frame 26.
TEST(ExplodingEffectEdges, TapsBeforeTheDelayAreIgnoredAndTheFirstTapAfterItExplodesOnce) {
  const TapCase cases[] = {
      {"tapping every frame", everyFrame(60), 26},
      {"an early tap is not kept for later", {10, 25}, 0},
      {"the first tap long after the delay", {10, 40, 41, 55}, 40},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::GameRun run({"--quality", "2", "--seed", "1"}, kFps);
    run.open("Level_01");
    Object& keg = run.engine().scene().create("EdgeKeg");
    keg.transform().setLocalPosition({3, 4, 5});
    keg.transform().setLocalEuler({0, 30, 0});
    auto& effect = keg.add<ExplodingEffect>();
    effect.delay = 0.51f;
    int bursts = 0;
    Object* burst = nullptr;
    effect.explosionEffect = [&](Object& o) {
      ++bursts;
      burst = &o;
    };
    for (int frame = 1; frame <= 60; ++frame) {
      // Above the board: the press reaches the scene, not a cell or a control.
      if (std::find(c.taps.begin(), c.taps.end(), frame) != c.taps.end())
        run.engine().input().pointerPress({270, 250});
      run.frame();
      ASSERT_EQ(bursts, c.burstFrame && frame >= c.burstFrame ? 1 : 0) << "after frame " << frame;
    }
    if (!burst) continue;
    EXPECT_EQ(burst->transform().localPosition(), (Vec3{3, 4, 5}));
    EXPECT_EQ(burst->transform().localEuler(), (Vec3{0, 30, 0}));
  }
}

// Under a parent, so that only the world X, not the local one, reaches the end.
TEST(MovimentoTrenoEdges, TheTrainGoesInTheFramePastWorldX280) {
  test::GameRun run({"--quality", "2", "--seed", "1"}, kFps);
  run.open("Level_01");
  Object& track = run.engine().scene().create("EdgeTrack");
  track.transform().setLocalPosition({200, 0, 0});
  Object& train = track.createChild("EdgeTrain");
  train.transform().setLocalPosition({79.1f, 0, 0});
  train.transform().setLocalEuler({0, 90, 0});  // its own Z along world +X
  train.add<MovimentoTreno>(&train);            // 20 units a second: 0.4 a frame
  for (float x : {279.5f, 279.9f}) {
    run.frame();
    Object* still = run.engine().find("EdgeTrack/EdgeTrain");
    ASSERT_NE(still, nullptr) << "gone before x " << x;
    EXPECT_NEAR(still->transform().worldPosition().x, x, 1e-3f);
  }
  run.frame();
  EXPECT_EQ(run.engine().find("EdgeTrack/EdgeTrain"), nullptr);
  EXPECT_NE(run.engine().find("EdgeTrack"), nullptr);
}

TEST(BaloonForceEdges, OnceTwoHundredToTheSideItNeverPushesSidewaysAgainEvenBackHome) {
  test::GameRun run({"--quality", "2", "--seed", "1"}, kFps);
  run.open("Level_01");
  auto balloon = [&](const char* name, float x) -> Object& {
    Object& o = run.engine().scene().create(name);
    o.transform().setLocalPosition({x, 0, 0});
    o.add<Body>(1.0f, 0.0f);
    o.add<BaloonForce>();
    return o;
  };
  Object& homebody = balloon("EdgeHomebody", 0);
  Object& traveller = balloon("EdgeTraveller", 200);
  run.frame();
  run.frame();  // the first step with the behaviour started: at x 200 already no sideways push
  EXPECT_EQ(traveller.transform().localPosition().x, 200);
  traveller.transform().setLocalPosition({0, traveller.transform().localPosition().y, 0});
  for (int k = 0; k < 20; ++k) run.frame();
  EXPECT_GT(homebody.transform().localPosition().x, 0) << "a balloon that never went out drifts";
  EXPECT_EQ(traveller.transform().localPosition().x, 0);
  EXPECT_GT(traveller.transform().localPosition().y, 0) << "it still rises";
}

TEST(RotatingShuttleEdges, TheShuttleGoesInTheFrameItsWorldXReaches20000) {
  test::GameRun run({"--quality", "2", "--seed", "1"}, kFps);
  run.open("Level_01");
  Object& dock = run.engine().scene().create("EdgeDock");
  dock.transform().setLocalPosition({19000, 0, 0});
  Object& shuttle = dock.createChild("EdgeShuttle");
  shuttle.transform().setLocalPosition({999.6f, 0, 0});
  shuttle.transform().setLocalEuler({0, 0, -90});           // its own up along world +X
  shuttle.add<RotatingShuttle>(&shuttle).speedforward = 1;  // 0.25 a frame
  run.frame();
  Object* still = run.engine().find("EdgeDock/EdgeShuttle");
  ASSERT_NE(still, nullptr);
  EXPECT_NEAR(still->transform().worldPosition().x, 19999.85f, 0.01f);
  run.frame();
  EXPECT_EQ(run.engine().find("EdgeDock/EdgeShuttle"), nullptr);
  EXPECT_NE(run.engine().find("EdgeDock"), nullptr);
}

}  // namespace
}  // namespace bt
