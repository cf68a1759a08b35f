#include <map>

#include "engine/anim/particles.h"
#include "game/arenas/catalogue.h"
#include "game/presentation/RotationCameraTouch.h"
#include "support/game_run.h"

namespace bt {
namespace {

// At the lowest quality nothing of the intro, the mark effects or the victory moves anything or
// writes a line; only the self-moving scenery (which has no quality gate) goes its way.
TEST(QualityZero, EveryObjectStaysWhereTheScenePutItAndNothingIsLogged) {
  for (const Arena& arena : kArenas) {
    const std::string scene(arena.rules.scene);
    SCOPED_TRACE(scene);
    test::GameRun run({"--quality", "0", "--seed", "1"});
    run.open(scene);
    std::map<Object*, std::pair<Vec3, Vec3>> placed;
    const std::vector<std::string> movers{"Train",   "Balloon", "Clouds", "Windmill", "Beacon",
                                          "Penguin", "Shuttle", "Moon",   "Satellite"};
    run.engine().forEachObject([&](Object& o) {
      const Object* top = &o;
      while (top->parent()) top = top->parent();
      if (std::find(movers.begin(), movers.end(), top->name()) != movers.end()) return;
      placed[&o] = {o.transform().localPosition(), o.transform().localScale()};
    });
    run.play("frames 1\ntap 1 1\ntap 2 1\ntap 1 2\ntap 2 2\ntap 1 3\nframes 30\n");
    for (auto& [o, at] : placed) {
      if (o->destroyed()) continue;
      EXPECT_EQ(o->transform().localPosition(), at.first) << o->name();
      EXPECT_EQ(o->transform().localScale(), at.second) << o->name();
    }
    EXPECT_FALSE(run.logged("Animazione Abilitata"));
    EXPECT_FALSE(run.logged("richiamato Spawn Sparkles"));
    EXPECT_EQ(run.engine().time().timeScale(), 1);
    EXPECT_EQ(run.engine().particles().alive(), 0u);
    EXPECT_EQ(run.engine().findWithTag("sparkles"), nullptr);
  }
}

TEST(QualityZero, TheWinnerScreenShowsItsElementsInPlace) {
  test::GameRun run({"--quality", "0", "--seed", "1"});
  run.open("Lv2_Winner");
  std::map<std::string, std::pair<Vec3, Vec3>> placed;
  for (const char* n : {"WinX", "WinO", "WinBox", "TextWinner", "BackButton", "ExitButton"})
    placed[n] = {run.find(n).transform().localPosition(), run.find(n).transform().localScale()};
  run.play("wait 4\n");
  for (auto& [n, at] : placed) {
    EXPECT_EQ(run.find(n).transform().localPosition(), at.first) << n;
    EXPECT_EQ(run.find(n).transform().localScale(), at.second) << n;
  }
}

TEST(Scenery, TheWesternTrainAndBalloonEndThemselves) {
  test::GameRun run({"--quality", "2", "--seed", "1"}, 30);
  run.open("Level_03");
  run.play("frames 1\n");
  ASSERT_NE(run.engine().find("Train"), nullptr);
  ASSERT_NE(run.engine().find("Balloon"), nullptr);
  run.play("wait 10\n");
  EXPECT_NE(run.engine().find("Train"), nullptr) << "gone too soon";
  run.play("wait 20\n");
  EXPECT_EQ(run.engine().find("Train"), nullptr);
  EXPECT_EQ(run.engine().find("Balloon"), nullptr);
}

TEST(CameraDrag, AFingerTurnsTheArenaCameraWithinItsLimits) {
  test::GameRun run({"--quality", "2", "--seed", "1"});
  run.open("Level_01");
  // Drags start above the board: a press on a cell would also place a mark and shake the camera.
  run.play("frames 1\nwait 4\n");
  Object& mount = run.find("CameraHolder/CameraMount");
  const Vec3 place = mount.transform().worldMatrix().translation();
  run.play("drag 270 250 370 250 0.5\n");
  const Vec3 turned = mount.transform().localEuler();
  EXPECT_LT(turned.y, -1);  // a drag to the right turns the view the other way
  EXPECT_NEAR(turned.x, 0, 1e-4f);
  run.play("drag 270 250 540 250 20\n");
  EXPECT_GE(mount.transform().localEuler().y, -RotationCameraTouch::kLimit * 0.25f - 1e-4f);
  EXPECT_NEAR(mount.transform().localEuler().y, -16.25f, 1e-3f);
  // The mount turns where it stands, a little ahead of the camera.
  EXPECT_EQ(mount.transform().worldMatrix().translation(), place);
}

TEST(CameraDrag, AFingerTurnsTheWinterCameraByItsMotion) {
  test::GameRun run({"--quality", "2", "--seed", "1"});
  run.open("Level_04");
  run.play("frames 1\nwait 4\n");
  Object& eye = run.find("CameraHolder/CameraMount/Main Camera");
  const Vec3 before = eye.transform().localEuler();
  run.play("drag 200 250 296 250 0.5\n");
  // 96 pixels of a 960-pixel screen with an orthographic size of 5 make 1 degree, less the
  // motion before the first step recorded the finger.
  const Vec3 after = eye.transform().localEuler();
  EXPECT_NEAR(after.x - before.x, 1, 0.1f);
  EXPECT_NEAR(after.y, before.y, 0.05f);
}

}  // namespace
}  // namespace bt
