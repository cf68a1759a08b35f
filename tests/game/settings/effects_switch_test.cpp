// Every place that leaves out an effect at a low level asks the level's row in the catalogue,
// so the row alone decides: a level whose row switches the effects off has no drifting marks on
// the menu, no intro animation and no sparkle on the winning line, and one whose row switches
// them on has all of them.
#include <gtest/gtest.h>

#include <string>

#include "game/settings/quality_levels.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

class EffectsSwitch : public ::testing::TestWithParam<int> {};

TEST_P(EffectsSwitch, FollowsTheLevelsRow) {
  const int level = GetParam();
  const bool on = qualityLevel(level).effects;
  GameRun run({"--quality", std::to_string(level), "--seed", "1"});
  run.play("frames 3\n");
  EXPECT_EQ(run.engine().find("MenuDecor", true) != nullptr, on) << "the menu's marks";
  run.openArena(1, 2);
  EXPECT_EQ(run.logged("Animazione Abilitata"), on);
  for (int cell : {0, 3, 1, 4, 2}) run.tap(cell);
  run.frames(30);
  EXPECT_TRUE(run.logged("Cross Winner"));
  EXPECT_EQ(run.logged("richiamato Spawn Sparkles"), on);
}

std::string levelName(const ::testing::TestParamInfo<int>& info) {
  std::string name;
  for (char c : qualityLevel(info.param).name)
    if (c != ' ') name += c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, EffectsSwitch, ::testing::Range(0, kQualityLevelCount),
                         levelName);

}  // namespace
}  // namespace bt::test
