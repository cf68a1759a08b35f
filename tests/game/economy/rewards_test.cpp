/*
 * Checks what a winner screen does with a saved match result: which counter it raises, when it
 * pays coins and when it shows an interstitial. The input is the game mode in the settings and the
 * outcome and counters in the preferences, all set before the scene opens, because the screen does
 * its counting in the frames that follow. The effects are read back from the preferences, the
 * coins, the log and the advert's close button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/house_ads.h"
#include "support/case_names.h"
#include "support/game_fixture.h"

namespace bt {
namespace {

using test::Game;

// The state before one winner screen and the state expected after it. Against the computer a win
// adds 10 coins. The eighth loss takes the counter from 7 to 8, pays 25 and sets it back to 0, so
// 100 coins become 125; the tenth draw does the same from 9. The fill flag decides only whether
// the interstitial appears, not the payment.
struct RewardCase {
  const char* name;
  int gameMode;
  const char* winner;  // nullptr: no saved outcome
  float loseBefore, drawBefore;
  bool fill;
  float coins, winCount, loseCount, drawCount;
  bool interstitial;
};

// Coins and counters after one shown result, starting from 100 coins.
const RewardCase kRewardCases[] = {
    {"CpuWinPaysTen", 1, "Cross Winner", 0, 0, true, 110, 1, 0, 0, false},
    {"FirstLossPaysNothing", 1, "Ai Winner", 0, 0, true, 100, 0, 1, 0, false},
    {"EighthLossShowsAdvertAndPays", 1, "Ai Winner", 7, 0, true, 125, 0, 0, 0, true},
    {"EighthLossWithoutFillStillPays", 1, "Ai Winner", 7, 0, false, 125, 0, 0, 0, false},
    {"NinthDrawOnlyCounts", 1, "Draw", 0, 8, true, 100, 0, 0, 9, false},
    {"TenthDrawShowsAdvertAndPays", 1, "Draw", 0, 9, true, 125, 0, 0, 0, true},
    {"TenthDrawWithoutFillStillPays", 1, "Draw", 0, 9, false, 125, 0, 0, 0, false},
    {"TwoPlayerWinEarnsNothing", 2, "Cross Winner", 3, 4, true, 100, 0, 3, 4, false},
    {"CircleWinIsIgnored", 1, "Circle Winner", 3, 4, true, 100, 0, 3, 4, false},
    {"NoOutcomeEarnsNothing", 1, nullptr, 3, 4, true, 100, 0, 3, 4, false},
};

class RewardsTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardsTest, OneResultCountsAndPaysOnce) {
  const RewardCase& c = GetParam();
  Game game;
  // Comes before readyAdverts(), so that the adverts are readied with the missing fill already in
  // force.
  if (!c.fill) game.withoutAdvertFill();
  game.readyAdverts();
  game.state.settings.gameMode = c.gameMode;
  game.prefs().setFloat("Coins", 100);
  game.prefs().setFloat("Lose Count", c.loseBefore);
  game.prefs().setFloat("Draw Count", c.drawBefore);
  if (c.winner) game.prefs().setText("currentWinner", c.winner);
  game.open("Lv1_Winner");
  game.seconds(2);  // long enough that a second count would show
  // Exact comparison of floats is fine here, since small whole numbers have no rounding error.
  EXPECT_EQ(game.coins(), c.coins);
  EXPECT_EQ(game.prefs().getFloat("Win Count", 0), c.winCount);
  EXPECT_EQ(game.prefs().getFloat("Lose Count", 0), c.loseCount);
  EXPECT_EQ(game.prefs().getFloat("Draw Count", 0), c.drawCount);
  EXPECT_EQ(game.active("AdCloseButton"), c.interstitial);
}

INSTANTIATE_TEST_SUITE_P(Results, RewardsTest, ::testing::ValuesIn(kRewardCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LogCase {
  const char* winner;
  float loseBefore, drawBefore;
  // Compared with the entire log, so an extra, missing or swapped line fails. With 7 saved losses
  // the early line still reads 0, and only the counting that follows logs 8.
  std::vector<std::string> lines;
};

// The whole log of one winner screen against the computer, in order: the screen's own lines,
// the counters as they stood in memory, then the counting of the result.
const LogCase kLogCases[] = {
    {"Cross Winner",
     0,
     0,
     {"score saved: 4", "score saved: 5", "score saved: 5", "Win Ads Count: 0", "Lose Ads Count: 0",
      "Draw Ads Count: 0", "gamemode 1 e cross winner", "Win Ads Count: 1"}},
    {"Ai Winner",
     7,
     0,
     {"score saved: 4", "Win Ads Count: 0", "Lose Ads Count: 0", "Draw Ads Count: 0",
      "Lose Ads Count: 8", "Lose Ads Count: 8", "ADS FOR LOSE STARTED"}},
    {"Draw",
     0,
     9,
     {"score saved: 4", "Win Ads Count: 0", "Lose Ads Count: 0", "Draw Ads Count: 0",
      "Draw Ads Count: 10", "ADS FOR DRAW STARTED"}},
};

class RewardsLogTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(RewardsLogTest, TheScreenLogsItsLinesInOrder) {
  const LogCase& c = GetParam();
  Game game;
  game.state.settings.gameMode = 1;
  // Gives the first "score saved: 4" line; the cross win then raises it to 5, while the loss and
  // the draw leave it alone.
  game.prefs().setInt("Score Saved", 4);
  game.prefs().setFloat("Lose Count", c.loseBefore);
  game.prefs().setFloat("Draw Count", c.drawBefore);
  game.prefs().setText("currentWinner", c.winner);
  game.open("Lv3_Winner");
  game.frames(3);
  EXPECT_EQ(game.engine.log().lines(), c.lines);
}

// The winner texts can contain spaces, which test names do not allow, so they are converted first.
INSTANTIATE_TEST_SUITE_P(Results, RewardsLogTest, ::testing::ValuesIn(kLogCases),
                         [](const auto& info) { return test::identifier(info.param.winner); });

// Two losses in a row from a counter of 7. The first makes 8, pays 25 coins and resets to 0; the
// second makes 1 and pays nothing, so the counter ends at 1 and the coins at 25.
TEST(Rewards, TheLossAfterAnAdvertCountsOneAgain) {
  Game game;
  game.state.settings.gameMode = 1;
  game.prefs().setFloat("Lose Count", 7);
  for (int match = 0; match < 2; ++match) {
    // Saved anew for each match, so the second screen does not depend on what the first left
    // behind.
    game.prefs().setText("currentWinner", "Ai Winner");
    game.open("Lv2_Winner");
    game.frames(3);
  }
  EXPECT_EQ(game.prefs().getFloat("Lose Count", 0), 1);
  EXPECT_EQ(game.coins(), 25);
  EXPECT_TRUE(game.logged("ADS FOR LOSE STARTED"));
  EXPECT_TRUE(game.logged("Lose Ads Count: 8"));
}

TEST(Rewards, ClosingTheInterstitialLeavesTheScreenUsable) {
  Game game;
  game.readyAdverts();
  game.state.settings.gameMode = 1;
  game.prefs().setFloat("Draw Count", 9);
  game.prefs().setText("currentWinner", "Draw");
  game.open("Lv1_Winner");
  game.frames(2);
  // Stops the test if the tenth draw showed no advert, as there would be no button to click.
  ASSERT_TRUE(game.active("AdCloseButton"));
  game.click("AdCloseButton");
  game.frames(1);
  EXPECT_FALSE(game.active("AdCloseButton"));
  // The next interstitial fills a second after this one closed.
  EXPECT_FALSE(game.engine.ads().interstitialReady());
  // Slightly more than the one second of refill, so that frame rounding cannot leave the check
  // just short of it.
  game.seconds(1.1);
  EXPECT_TRUE(game.engine.ads().interstitialReady());
}

}  // namespace
}  // namespace bt
