// A finger held far to one side turns an arena's limited camera as far as it goes: at each of
// its limits, and at the corners where two meet, every block of the board stays whole on the
// screen, on a classic phone, a tall one and a landscape window.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/raycast.h"
#include "game/arenas/catalogue.h"
#include "game/match/cells.h"
#include "support/game_run.h"

namespace bt {
namespace {

struct Shape {
  const char* name;
  Vec2 size;
};
constexpr Shape kShapes[] = {
    {"ClassicPhone", {540, 960}}, {"TallPhone", {1080, 2400}}, {"Landscape", {1280, 720}}};

// Where the finger is held, as a share of the screen from where it came down in the middle.
constexpr Vec2 kPulls[] = {{-0.45f, 0},      {0.45f, 0},      {0, -0.45f},     {0, 0.45f},
                           {-0.45f, -0.45f}, {0.45f, -0.45f}, {-0.45f, 0.45f}, {0.45f, 0.45f}};

void hold(test::GameRun& run, Vec2 from, Vec2 to, int frames) {
  run.engine().input().setTouches({{0, from, {}, TouchPhase::Began}});
  run.frame();
  for (int k = 0; k < frames; ++k) {
    run.engine().input().setTouches({{0, to, {}, TouchPhase::Moved}});
    run.frame();
  }
  run.engine().input().setTouches({{0, to, {}, TouchPhase::Ended}});
  run.frame();
  run.engine().input().setTouches({});
}

class CameraLimits : public ::testing::TestWithParam<Shape> {};

TEST_P(CameraLimits, TheWholeBoardStaysOnTheScreenAtEveryLimitOfTheFingerTurnedCamera) {
  const Shape& shape = GetParam();
  for (const Arena& arena : kArenas) {
    if (arena.camera != CameraKind::Limited) continue;
    test::GameRun run({"--quality", "2", "--seed", "1"}, 60, shape.size);
    run.open(std::string(arena.rules.scene));
    run.play("wait 3\n");
    EngineAccess& e = run.engine();
    const Vec2 size = e.screenSize();
    const Vec2 middle = size * 0.5f;
    for (const Vec2 pull : kPulls) {
      // Two seconds held well away from where it came down turns the camera to its limit.
      hold(run, middle, {middle.x + pull.x * size.x, middle.y + pull.y * size.y}, 120);
      const std::string where = std::string(arena.rules.scene) + " pulled (" +
                                std::to_string(pull.x) + "," + std::to_string(pull.y) + ")";
      const Camera* camera = e.mainCamera();
      ASSERT_NE(camera, nullptr);
      const auto onScreen = [&](Vec3 at, const std::string& what) {
        const auto p = worldToScreenPoint(*camera, at, size);
        ASSERT_TRUE(p) << what << " behind the camera, " << where;
        EXPECT_TRUE(p->x >= 0 && p->x <= size.x && p->y >= 0 && p->y <= size.y)
            << what << " at (" << p->x << "," << p->y << ") off the screen, " << where;
      };
      // Every corner of every block's front face.
      constexpr float kHalfBlock = 0.9f;
      for (int k = 0; k < kCellCount; ++k)
        for (const Vec3 corner : {Vec3{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}})
          onScreen(arena.rules.cellPosition(k) + corner * kHalfBlock,
                   "a corner of block " + std::to_string(k));
      // Back to the middle before the next pull.
      hold(run, middle, {middle.x - pull.x * size.x, middle.y - pull.y * size.y}, 120);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraLimits, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt
