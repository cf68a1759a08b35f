// The phone's vibration in a match: a tick for every mark set down, a buzz for a won line,
// nothing while the sound is off.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/audio.h"
#include "engine/services/haptics.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

class RecordedPulses final : public HapticService {
 public:
  explicit RecordedPulses(std::vector<int>& pulses) : pulses_(pulses) {}
  void pulse(int milliseconds) override { pulses_.push_back(milliseconds); }

 private:
  // A reference to the test's own vector, which stays readable there after the engine has been
  // given the service.
  std::vector<int>& pulses_;
};

constexpr int kMark = 20, kWin = 120;

struct BuzzCase {
  const char* name;
  int gameMode;
  // Cells count from 0, row by row: in 0, 3, 1, 4, 2 the first player holds 0, 1 and 2, the top
  // row, with the fifth mark.
  std::vector<int> taps;
  bool soundOn;
  std::vector<int> pulses;
  // In seconds; 0 skips the wait. The one case against the computer needs it, as its second pulse
  // comes from a mark nobody taps.
  double waitAfter = 0;  // for the computer's answer
};

const BuzzCase kCases[] = {
    {"EveryMarkThenTheWin", 2, {0, 3, 1, 4, 2}, true, {kMark, kMark, kMark, kMark, kMark, kWin}},
    {"ADrawHasNoWin",
     2,
     {0, 1, 2, 4, 3, 6, 7, 5, 8},
     true,
     {kMark, kMark, kMark, kMark, kMark, kMark, kMark, kMark, kMark}},
    {"TheComputersMarkToo", 1, {4}, true, {kMark, kMark}, 2.5},
    {"SilentWithTheSoundOff", 2, {0, 3, 1, 4, 2}, false, {}},
};

class Buzzes : public ::testing::TestWithParam<BuzzCase> {};

TEST_P(Buzzes, FollowTheMatch) {
  const BuzzCase& c = GetParam();
  GameRun run;
  std::vector<int> pulses;
  run.runtime().engine().setHaptics(std::make_unique<RecordedPulses>(pulses));
  run.openArena(1, c.gameMode);
  // Set once the arena is open and before the first tap, so the sound setting covers every mark of
  // the case.
  run.engine().audio().setPaused(!c.soundOn);
  for (int cell : c.taps) run.tap(cell);
  if (c.waitAfter > 0) run.play("wait " + std::to_string(c.waitAfter) + "\n");
  // The whole list is compared, so order and count matter too: the win's pulse must follow that of
  // the mark that made it.
  EXPECT_EQ(pulses, c.pulses) << run.cells();
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Match, Buzzes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt::test
