/*
 * Plays scripted taps in the arenas and measures what a mark sets off: slow motion, an explosion,
 * a camera shake and a sparkle along the winning line. The climb out of slow motion is checked in
 * real time, the sparkle in game time. Fixed seeds and quality settings go into each run, and the
 * expected positions come from the arena's own rules.
 */
#include <array>

#include "game/arenas/catalogue.h"
#include "support/game_run.h"

namespace bt {
namespace {

float timeScale(test::GameRun& run) { return run.engine().time().timeScale(); }
float fixedStep(test::GameRun& run) { return run.engine().time().fixedDeltaTime(); }

TEST(SlowMotion, AMarkSlowsTimeWhichClimbsBackInRealTimeAndASecondMarkRestartsIt) {
  test::GameRun run({"--quality", "2", "--seed", "1"});
  run.open("Level_01");
  run.play("frames 1\nwait 2\ntap 1 1\n");
  // The tap's release frame already climbs by half of 1/60.
  EXPECT_NEAR(timeScale(run), 0.05f + 0.5f / 60, 1e-4f);
  // The physics step shrinks with the time scale, from 0.02 at full speed to about 0.0012 here.
  EXPECT_NEAR(fixedStep(run), timeScale(run) * 0.02f, 1e-5f);
  run.play("wait 0.5\n");
  // The climb is 0.5 per real second, so half a second and the release frame give about 0.308.
  EXPECT_NEAR(timeScale(run), 0.05f + 0.5f * (0.5f + 1.0f / 60), 1e-3f);
  run.play("tap 2 1\n");
  // Back at about 0.058: the second mark starts the climb afresh instead of carrying on from
  // 0.308.
  EXPECT_NEAR(timeScale(run), 0.05f + 0.5f / 60, 1e-4f);
  // From 0.058, 1.85 s more reaches about 0.983, just short of full speed. The next 0.05 s would
  // overshoot to 1.008, so the exact comparison with 1 also proves the cap.
  run.play("wait 1.85\n");
  EXPECT_LT(timeScale(run), 1);
  run.play("wait 0.05\n");
  EXPECT_EQ(timeScale(run), 1);
  EXPECT_FLOAT_EQ(fixedStep(run), 0.02f);
}

TEST(SlowMotion, AMarkSpawnsItsSidesExplosionAndShakesTheCamera) {
  test::GameRun run({"--quality", "2", "--seed", "1"});
  run.open("Level_02");
  run.play("frames 1\nwait 4\n");
  Object& eye = run.find("CameraHolder/CameraMount/Main Camera");
  const Vec3 rest = eye.transform().localPosition();
  run.play("tap 2 2\n");
  Object* boom = run.engine().find("Explosion");
  ASSERT_NE(boom, nullptr);
  // Taps count rows and columns from 1 and cells run row by row from 0, so 2 2 is cell 4.
  EXPECT_EQ(boom->transform().localPosition(), arenaRow(2).rules.cellPosition(4));
  EXPECT_NE(eye.transform().localPosition(), rest);
  // Both sides' explosions end by themselves; the camera comes back to rest.
  run.play("tap 1 1\nwait 6\n");
  EXPECT_EQ(run.engine().find("Explosion"), nullptr);
  EXPECT_EQ(eye.transform().localPosition(), rest);
}

TEST(SlowMotion, AGateLongerThanAFrameKeepsEveryMarkFromExploding) {
  test::GameRun run({"--quality", "2", "--seed", "1"});
  run.open("Level_01");
  run.play("frames 1\nwait 2\n");
  // With the gate at half a second, the same tap must leave time at full speed and spawn no
  // explosion.
  run.logic().delay = 0.5f;
  run.play("tap 1 1\n");
  EXPECT_EQ(timeScale(run), 1);
  EXPECT_EQ(run.engine().find("Explosion"), nullptr);
}

// The computer answers a second of game time after the player's mark; slowed down by the
// explosion, that second takes about 1.9 real seconds.
TEST(SlowMotion, TheComputersAnswerIsStretchedInRealTimeWhileEffectsAreOn) {
  for (int quality : {0, 2}) {
    SCOPED_TRACE(quality);
    test::GameRun run({"--quality", std::to_string(quality), "--seed", "1"});
    run.open("Level_01", 1, true);
    run.play(quality > 0 ? "frames 1\nwait 2\n" : "frames 1\n");
    run.play("tap 1 1\n");
    // The release frame has already run when play returns, so the mark is dated one frame back.
    const double tapped = run.engine().time().realNow() - 1.0 / 60;
    while (!run.logged("Turno del PC")) run.frame();
    const double answer = run.engine().time().realNow() - tapped;
    // At scale 0.05 + 0.5t, 1.9 real seconds add up to 0.095 + 0.9025, about one game second.
    EXPECT_NEAR(answer, quality > 0 ? 1.9 : 1.0, 0.05);
  }
}

struct SparkleCase {
  const char* what;
  std::array<int, 3> cross, circle, cpu;  // cells given to each side; -1 for none
  int from, to;
};

constexpr SparkleCase kSparkles[] = {
    {"row 1", {0, 1, 2}, {-1, -1, -1}, {-1, -1, -1}, 0, 2},
    {"row 2", {3, 4, 5}, {-1, -1, -1}, {-1, -1, -1}, 3, 5},
    {"row 3", {-1, -1, -1}, {6, 7, 8}, {-1, -1, -1}, 6, 8},
    {"column 1", {0, 3, 6}, {-1, -1, -1}, {-1, -1, -1}, 0, 6},
    {"column 2", {-1, -1, -1}, {-1, -1, -1}, {1, 4, 7}, 1, 7},
    {"column 3", {2, 5, 8}, {-1, -1, -1}, {-1, -1, -1}, 2, 8},
    {"diagonal", {-1, -1, -1}, {0, 4, 8}, {-1, -1, -1}, 0, 8},
    {"cpu anti-diagonal", {-1, -1, -1}, {-1, -1, -1}, {2, 4, 6}, 2, 6},
    // Player 1's lines come before the circle's.
    {"cross before circle", {0, 3, 6}, {1, 4, 7}, {-1, -1, -1}, 0, 6},
};

TEST(Sparkle, RunsBetweenTheEndsOfTheWinningLineAndBack) {
  for (const SparkleCase& c : kSparkles) {
    SCOPED_TRACE(c.what);
    test::GameRun run({"--quality", "2", "--seed", "1"});
    run.open("Level_03");
    run.frame();
    BoardRecord& board = run.state().board(3);
    // Marks go straight into the board record and SpawnSparkles is called by hand, so no match is
    // played. The -1 entries must be skipped before the cast, which would turn them into huge
    // indexes.
    for (int k : c.cross)
      if (k >= 0) board.xb[static_cast<std::size_t>(k)] = true;
    for (int k : c.circle)
      if (k >= 0) board.cb[static_cast<std::size_t>(k)] = true;
    for (int k : c.cpu)
      if (k >= 0) board.xpc[static_cast<std::size_t>(k)] = true;
    run.logic().SpawnSparkles();
    Object* sparkle = run.engine().findWithTag("sparkles");
    ASSERT_NE(sparkle, nullptr);
    const Vec3 from = arenaRow(3).rules.cellPosition(c.from),
               to = arenaRow(3).rules.cellPosition(c.to);
    EXPECT_EQ(sparkle->transform().localPosition(), from);
    const double start = run.engine().time().now();
    // One game second per leg: at the far end after 1 s, back at the start after 2 s, at the far
    // end again after 3 s.
    for (auto [at, end] : {std::pair{1.0, to}, std::pair{2.0, from}, std::pair{3.0, to}}) {
      run.runUntilGameTime(start, at);
      const Vec3 p = sparkle->transform().localPosition();
      EXPECT_NEAR(p.x, end.x, 1e-2f) << "at " << at;
      EXPECT_NEAR(p.y, end.y, 1e-2f) << "at " << at;
      EXPECT_EQ(p.z, from.z);
    }
  }
}

}  // namespace
}  // namespace bt
