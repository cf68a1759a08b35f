/*
 * Plays arena and winner scenes against the game clock and checks where objects stand at chosen
 * moments of their entrance. Resting places that come from the scene are read after it opens but
 * before the first frame, because that frame already moves the elements to their starting offsets.
 * The clock reading after that frame becomes the zero point for the offsets given to
 * runUntilGameTime, and each test visits its moments in ascending order.
 */
#include <array>
#include <map>
#include <vector>

#include "engine/services/audio.h"
#include "game/arenas/arena_count.h"
#include "support/case_names.h"
#include "support/game_run.h"

namespace bt {
namespace {

constexpr std::array<const char*, 9> kBottomFirst{"a31", "a32", "a33", "a21", "a22",
                                                  "a23", "a11", "a12", "a13"};
// Matches kBottomFirst index by index, three cells to a row with rows 10 units apart, so
// reordering one array means reordering the other.
constexpr std::array<float, 9> kRestY{-27.8f, -27.8f, -27.8f, -17.8f, -17.8f,
                                      -17.8f, -7.8f,  -7.8f,  -7.8f};

float y(Object& o) { return o.transform().localPosition().y; }

// The static_cast checks nothing at run time, so the engine passed in must have been built with a
// RecordingAudio.
long clips(EngineAccess& e, const std::string& clip) {
  return static_cast<RecordingAudio&>(e.audio()).timesPlayed(clip);
}

// The parameter is the arena number, which the test appends to "Level_0" to get the scene name, so
// it has to be a single digit.
class IntroTest : public ::testing::TestWithParam<int> {};

TEST_P(IntroTest, CellsDropInBottomRowFirstAndTheLabelRisesAtTheEnd) {
  const int arena = GetParam();
  test::GameRun run({"--quality", "2", "--seed", "1"});
  run.open("Level_0" + std::to_string(arena));
  const float labelRest = y(run.find("textTurn"));
  run.frame();
  const double start = run.engine().time().now();
  for (const char* cell : kBottomFirst) EXPECT_EQ(y(run.find(cell)), 1000) << cell;
  EXPECT_EQ(y(run.find("Palings")), 1000);
  EXPECT_EQ(y(run.find("textTurn")), -1000);
  EXPECT_TRUE(run.logged("Animazione Abilitata"));

  // Each cell starts 0.1 s after the one before and lands 0.5 s later.
  for (std::size_t k = 0; k < kBottomFirst.size(); ++k) {
    // The first cell (k = 0) lands at 1.1 s and the last (k = 8) at 1.9 s. The early check for the
    // next cell comes 0.05 s after the previous landing, so the clock never has to go back.
    const double lands = 0.6 + 0.1 * static_cast<double>(k) + 0.5;
    run.runUntilGameTime(start, lands - 0.05);
    EXPECT_GT(std::abs(y(run.find(kBottomFirst[k])) - kRestY[k]), 0.01f)
        << kBottomFirst[k] << " early";
    run.runUntilGameTime(start, lands);
    EXPECT_NEAR(y(run.find(kBottomFirst[k])), kRestY[k], 1e-3f) << kBottomFirst[k];
  }
  EXPECT_NEAR(y(run.find("Palings")), 847.3849f, 1e-3f);
  run.runUntilGameTime(start, 2.4);
  EXPECT_NEAR(y(run.find("textTurn")), labelRest, 1e-3f);
  run.runUntilGameTime(start, 5);
  EXPECT_NEAR(y(run.find("textTurn")), labelRest + 100, 1e-3f);
  // Counted at 5 s, well after the last landing at 1.9 s, so a late extra impact would show up
  // too.
  EXPECT_EQ(clips(run.engine(), "impact"), 10);  // one as the fence drops, one per cell
}

// Range leaves out its end, hence the + 1 to include the last arena.
INSTANTIATE_TEST_SUITE_P(EveryArena, IntroTest,
                         ::testing::Range(1, static_cast<int>(kArenaCount) + 1), test::arenaName);

TEST(Intro, DustRisesNearTheBoardAndTheCameraShakesAtTheArenasMoment) {
  struct Case {
    int arena;
    Vec3 dust;
    double shake;
  };
  constexpr Case kCases[] = {
      {1, {528, 122, 183}, 1.0}, {2, {17, 3, -135}, 0.7}, {5, {-4, 3.7f, -1.2f}, 0.8}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arena);
    test::GameRun run({"--quality", "3", "--seed", "1"});
    run.open("Level_0" + std::to_string(c.arena));
    Object& eye = run.find("CameraHolder/CameraMount/Main Camera");
    const Vec3 rest = eye.transform().localPosition();
    run.frame();
    Object* dust = run.engine().find("FogImpact");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->transform().localPosition(), c.dust);
    const double start = run.engine().time().now();
    run.runUntilGameTime(start, c.shake - 0.02);
    // Exact equality, since nothing may have touched the camera yet; for arena 2 this is at 0.68
    // s, and the moved check follows at 1.0 s.
    EXPECT_EQ(eye.transform().localPosition(), rest);
    run.runUntilGameTime(start, c.shake + 0.3);
    EXPECT_NE(eye.transform().localPosition(), rest);
  }
}

TEST(Victory, ElementsDropInOneAfterTheOtherAndTheResultKeepsPulsing) {
  struct Drop {
    const char* name;
    double begins;
  };
  constexpr Drop kDrops[] = {{"WinX", 0.4},       {"WinO", 0.5},       {"WinBox", 0.7},
                             {"TextWinner", 1.1}, {"BackButton", 3.0}, {"ExitButton", 3.5}};
  test::GameRun run({"--quality", "2", "--seed", "1"});
  run.open("Lv3_Winner");
  std::map<std::string, float> rest;
  for (const Drop& d : kDrops) rest[d.name] = y(run.find(d.name));
  run.frame();
  const double start = run.engine().time().now();
  for (const Drop& d : kDrops) EXPECT_EQ(y(run.find(d.name)), 1000) << d.name;
  // Each element is still up just before its start and at rest half a second after it.
  struct Check {
    double at;
    const char* name;
    bool landed;
  };
  // The drops overlap: WinX lands at 0.9 s, after WinBox is checked as still up at 0.68 s. Both
  // checks of every element therefore go into one list, sorted by time.
  std::vector<Check> timeline;
  for (const Drop& d : kDrops) {
    timeline.push_back({d.begins - 0.02, d.name, false});
    timeline.push_back({d.begins + 0.5, d.name, true});
  }
  std::sort(timeline.begin(), timeline.end(),
            [](const Check& a, const Check& b) { return a.at < b.at; });
  for (const Check& c : timeline) {
    run.runUntilGameTime(start, c.at);
    EXPECT_NEAR(y(run.find(c.name)), c.landed ? rest[c.name] : 1000, 1e-3f)
        << c.name << " at " << c.at;
  }
}

TEST(Victory, TheResultTextPulsesOnAndOn) {
  test::GameRun run({"--quality", "2", "--seed", "1"});
  run.open("Lv1_Winner");
  const float size = run.find("TextWinner").transform().localScale().x;
  run.frame();
  const double start = run.engine().time().now();
  // It shrinks to 0.9 of its size from 1.5 s to 2.5 s, grows back by 3.5 s, and so on.
  constexpr std::pair<double, float> kPulse[] = {
      {1.49, 1}, {2.5, 0.9f}, {3.5, 1}, {4.5, 0.9f}, {8.5, 0.9f}};
  // A full pulse takes 2 s, so 8.5 s is three pulses after the first low point at 2.5 s and shows
  // that the loop neither stops nor drifts.
  for (auto [at, factor] : kPulse) {
    run.runUntilGameTime(start, at);
    EXPECT_NEAR(run.find("TextWinner").transform().localScale().x, size * factor, 2e-3f)
        << "at " << at;
  }
}

}  // namespace
}  // namespace bt
