// What a screen reader hears of a match: the screen, whose turn it is, each mark, the result, the
// scores and the coins, in order.
#include <gtest/gtest.h>

#include "support/game_run.h"

namespace bt::test {
namespace {

using Lines = std::vector<std::string>;

// Earlier lines are cleared first, so each call returns only what its own script made the game
// say, and a match can be checked stretch by stretch.
Lines spokenDuring(GameRun& run, std::string_view script) {
  run.engine().announcer().clearLines();
  run.play(script);
  return run.engine().announcer().lines();
}

TEST(SpokenMatch, TwoPlayersHearEachMarkWhoseTurnItIsAndTheResult) {
  GameRun run;
  run.engine().announcer().keepLines(true);
  run.state().settings.gameMode = 2;
  EXPECT_EQ(spokenDuring(run, "load Level_01\nwait 3\n"),
            (Lines{"Main menu", "Arena 1, Classic", "Cross's turn"}));
  // Keys number the cells row by row from 1, so key 4 lands on row 2, column 1. The fifth mark
  // completes row 1, and the result is then heard in place of another turn.
  EXPECT_EQ(spokenDuring(run, "key 1\nkey 4\nkey 2\nkey 5\nkey 3\n"),
            (Lines{"Cross on row 1, column 1", "Circle's turn", "Circle on row 2, column 1",
                   "Cross's turn", "Cross on row 1, column 2", "Circle's turn",
                   "Circle on row 2, column 2", "Cross's turn", "Cross on row 1, column 3",
                   "Cross wins"}));
  EXPECT_EQ(spokenDuring(run, "wait 7\n"),
            (Lines{"Result of Arena 1, Classic", "Cross wins", "Score X: 1, score O: 0"}));
}

TEST(SpokenMatch, AWinAgainstTheComputerSaysTheCoinsItPays) {
  GameRun run;
  run.engine().announcer().keepLines(true);
  run.state().settings.gameMode = 1;
  // No match is played here: the winner screen is loaded directly and finds its winner in the
  // prefs, so Cross wins while both scores are still 0.
  run.engine().prefs().setText("currentWinner", "Cross Winner");
  const Lines heard = spokenDuring(run, "load Lv2_Winner\nframes 2\n");
  EXPECT_EQ(heard, (Lines{"Main menu", "Result of Arena 2, Skull", "Cross wins",
                          "Score X: 0, score O: 0", "10 coins gained"}));
}

}  // namespace
}  // namespace bt::test
