// The board, the turns and the end of a match, played through real taps on the headless runner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/box_collider.h"
#include "engine/physics/raycast.h"
#include "engine/ui/widgets.h"
#include "game/arenas/catalogue.h"
#include "game/settings/pref_keys.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

using Lines = std::vector<std::string>;

// Taps of a two-player match as cell numbers 0 … 8, player 1 first.
struct EndCase {
  const char* name;
  std::vector<int> taps;
  const char* winner;
  Lines endLines;  // the log from the last "… ha scelto" line on
  int scoreX, scoreO, finalI;
};

const EndCase kEnds[] = {
    {"CrossRow",
     {0, 3, 1, 4, 2},
     "Cross Winner",
     {"Player1 ha scelto 1,3", "richiamato Spawn Sparkles", "Disabilitati i comandi",
      "Cross Winner", "scoreX: 1", "scoreO: 0", "Caso 1"},
     1,
     0,
     4},
    {"CircleColumn",
     {0, 2, 3, 5, 7, 8},
     "Circle Winner",
     {"Player2 ha scelto 3,3", "richiamato Spawn Sparkles", "Disabilitati i comandi",
      "Circle Winner", "scoreX: 0", "scoreO: 1", "Caso 2"},
     0,
     1,
     5},
    // One mark completes row 1 and column 3: still one win and one point.
    {"TwoLinesAtOnce",
     {0, 3, 1, 4, 5, 6, 8, 7, 2},
     "Cross Winner",
     {"Player1 ha scelto 1,3", "richiamato Spawn Sparkles", "Disabilitati i comandi",
      "Cross Winner", "scoreX: 1", "scoreO: 0", "Caso 1"},
     1,
     0,
     8},
    // The ninth mark, at i = 8, completes column 2: a win, not a draw.
    {"NinthMarkWins",
     {4, 0, 5, 3, 6, 2, 7, 8, 1},
     "Cross Winner",
     {"Player1 ha scelto 1,2", "richiamato Spawn Sparkles", "Disabilitati i comandi",
      "Cross Winner", "scoreX: 1", "scoreO: 0", "Caso 1"},
     1,
     0,
     8},
    {"Draw",
     {0, 1, 2, 4, 3, 6, 7, 5, 8},
     "Draw",
     {"Player1 ha scelto 3,3", "scoreX: 0", "scoreO: 0", "startcpufirst False", "Caso 4",
      "Disabilitati i comandi", "Draw"},
     0,
     0,
     8},
};

class MatchEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(MatchEnd, EndsOnceWithScoreSavedResultAndControlsOff) {
  const EndCase& c = GetParam();
  GameRun run;
  run.openArena(1, 2);
  Button* back = run.engine().find("BackButton")->get<Button>();
  for (std::size_t k = 0; k + 1 < c.taps.size(); ++k) run.tap(c.taps[k]);
  EXPECT_TRUE(back->interactable);
  run.lines();
  run.tap(c.taps.back());
  const Lines end = from(run.lines(), c.endLines.front());
  EXPECT_EQ(end, c.endLines);
  EXPECT_EQ(run.board().scoreX, c.scoreX);
  EXPECT_EQ(run.board().scoreO, c.scoreO);
  EXPECT_EQ(run.board().i, c.finalI);
  EXPECT_EQ(run.engine().prefs().getText(keys::kCurrentWinner, ""), c.winner);
  EXPECT_FALSE(back->interactable);
  for (int k = 0; k < kCellCount; ++k)
    EXPECT_FALSE(
        run.engine().find("a" + std::string(kCellNames[k]), true)->get<BoxCollider>()->enabled());

  // The pending turns of the computer and the rest of the end sequence change nothing more.
  run.play("wait 8\n");
  EXPECT_EQ(run.sceneName(), "Lv1_Winner");
  EXPECT_EQ(run.state().board(1).scoreX, c.scoreX);
  EXPECT_EQ(run.state().board(1).scoreO, c.scoreO);
}

INSTANTIATE_TEST_SUITE_P(TwoPlayers, MatchEnd, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Turns, TwoPlayerMarksAlternateAndTheLabelStays) {
  GameRun run({"--quality", "0"});
  // The previous match on this arena was opened by the computer; two players still draw at 8.
  run.state().board(1).startcpufirst = true;
  run.openArena(1, 2);
  EXPECT_EQ(run.lines(), (Lines{"Ho resettato i valori per una nuova partita",
                                "Disabilitati i comandi", "Riabilitati i comandi"}));
  EXPECT_FALSE(run.board().startcpufirst);
  run.tap(4);
  run.tap(0);
  EXPECT_EQ(run.lines(),
            (Lines{"cliccato a22 (Object)tag a22", "Rilevato click del mouse",
                   "Pari, turno del Player1", "Player1 ha scelto 2,2", "Caso new",
                   "startcpufirst False", "Valore di i: 1", "cliccato a11 (Object)tag a11",
                   "Rilevato click del mouse", "Dispari e gioco vs Player2", "gamemode2",
                   "Player2 ha scelto 1,1", "Caso new", "startcpufirst False", "Valore di i: 2"}));
  EXPECT_EQ(run.cells(), "O...X....");
  // The marks shown are the side's own; the other mark of the cell is gone.
  EXPECT_TRUE(run.engine().find("c22")->get<Renderer>()->enabled());
  EXPECT_EQ(run.engine().find("w22"), nullptr);
  EXPECT_TRUE(run.engine().find("w11")->get<Renderer>()->enabled());
  EXPECT_EQ(run.engine().find("c11"), nullptr);
  run.frames(90);
  EXPECT_EQ(run.engine().find("textTurn")->get<Text>()->text, "Your Turn");
  // Both scheduled computer turns came due and did nothing in a two-player match.
  EXPECT_EQ(run.lines(), (Lines{"Turno del PC", "Indicizzo i 4 vertici 1,1 1,3 3,1 3,3",
                                "Turno del PC", "Indicizzo i 4 vertici 1,1 1,3 3,1 3,3"}));
  EXPECT_EQ(run.cells(), "O...X....");
}

TEST(Turns, SecondTapOnATakenCellChangesNothing) {
  GameRun run;
  run.openArena(1, 2);
  run.tap(0);
  run.lines();
  run.tap(0);
  const Lines second = run.lines();
  EXPECT_EQ(
      std::count_if(second.begin(), second.end(),
                    [](const std::string& l) { return l.find("ha scelto") != std::string::npos; }),
      0);
  EXPECT_EQ(run.cells(), "X........");
  EXPECT_EQ(run.board().i, 1);
}

TEST(Turns, AHitOnAnObjectThatIsNoCellChangesNothing) {
  GameRun run;
  run.openArena(1, 2);
  run.tap(0);
  // The cross now stands where the block was; give it a collider so the next tap hits it.
  run.engine().find("c11")->add<BoxCollider>();
  run.lines();
  run.tap(0);
  EXPECT_EQ(run.lines(), (Lines{"cliccato c11 (Object)tag ", "Rilevato click del mouse",
                                "Dispari e gioco vs Player2", "gamemode2"}));
  EXPECT_EQ(run.cells(), "X........");
  EXPECT_EQ(run.board().i, 1);
}

TEST(Turns, ACallWithoutAnyTapPlacesNothing) {
  GameRun run;
  run.openArena(1, 2);
  run.lines();
  run.play("call GameLogics TestOnMouseDown\n");
  EXPECT_EQ(run.lines(), (Lines{"Rilevato click del mouse", "Pari, turno del Player1"}));
  EXPECT_EQ(run.cells(), ".........");
}

TEST(Turns, NoGameModeLeavesTheBoardUntouchable) {
  GameRun run({"--quality", "0"});
  run.openArena(1, 0);
  EXPECT_EQ(run.lines(),
            (Lines{"Ho resettato i valori per una nuova partita", "Disabilitati i comandi"}));
  run.tap(4);
  run.frames(300);
  EXPECT_EQ(run.lines(), Lines{});
  EXPECT_EQ(run.cells(), ".........");
  EXPECT_EQ(run.engine().find("textTurn")->get<Text>()->text, "");
}

// Scores stay with their arena across visits and all five go back to zero with a new game.
TEST(Scores, AccumulatePerArenaAndResetWithANewGame) {
  GameRun run({"--quality", "0"});
  const std::vector<int> crossRow{0, 3, 1, 4, 2};
  const std::vector<int> circleRow{0, 3, 1, 4, 8, 5};
  for (int visit = 1; visit <= 2; ++visit)
    for (int arena = 1; arena <= 5; ++arena) {
      const auto before = run.state().boards;
      run.openArena(arena, 2);
      EXPECT_EQ(run.cells(), ".........");
      EXPECT_EQ(run.board().i, 0);
      for (int cell : arena % 2 ? crossRow : circleRow) run.tap(cell);
      run.play("wait 2.1\n");
      EXPECT_EQ(run.sceneName(), std::string(arenaRow(arena).rules.winnerScene));
      for (int other = 1; other <= 5; ++other) {
        const BoardRecord& now = run.state().board(other);
        const BoardRecord& was = before[static_cast<std::size_t>(other - 1)];
        const int gained = other == arena ? 1 : 0;
        EXPECT_EQ(now.scoreX, was.scoreX + (arena % 2 ? gained : 0)) << "arena " << other;
        EXPECT_EQ(now.scoreO, was.scoreO + (arena % 2 ? 0 : gained)) << "arena " << other;
      }
    }
  EXPECT_EQ(run.state().board(3).scoreX, 2);
  EXPECT_EQ(run.state().board(4).scoreO, 2);

  run.state().board(2).i = 5;
  run.engine().time().setTimeScale(0.05f);
  run.play("load Menu\nframes 1\ncall GameSettings StartNewGame\n");
  for (const BoardRecord& b : run.state().boards) {
    EXPECT_EQ(b.scoreX, 0);
    EXPECT_EQ(b.scoreO, 0);
  }
  EXPECT_EQ(run.state().board(2).i, 5);  // only the scores are a new game's business
  EXPECT_EQ(run.engine().time().timeScale(), 1.0f);
  EXPECT_EQ(run.state().settings.isNewGAme, 0);
}

// How long after the end the winner scene opens, and whether the camera holder glides first.
struct EndTiming {
  int arena;
  int quality;
  bool draw;
  double winnerAfter;  // game seconds
  double moveStarts;   // game seconds; the move lasts 0.6 s
};

const EndTiming kTimings[] = {
    {1, 0, false, 2.0, 0},   {2, 0, true, 2.0, 0},   {1, 2, false, 4.6, 4.0},
    {4, 2, false, 4.6, 4.0}, {3, 1, true, 2.6, 2.0}, {5, 4, true, 2.6, 2.0},
};

class EndOfMatch : public ::testing::TestWithParam<EndTiming> {};

TEST_P(EndOfMatch, OpensTheWinnerSceneAfterTheCameraMove) {
  const EndTiming& t = GetParam();
  constexpr float kTargetZ[] = {230, -117, 36, 50, 200};
  GameRun run({"--quality", std::to_string(t.quality)});
  run.openArena(t.arena, 2);
  const std::vector<int> win{0, 3, 1, 4, 2};
  const std::vector<int> draw{0, 1, 2, 4, 3, 6, 7, 5, 8};
  const std::vector<int>& taps = t.draw ? draw : win;
  for (std::size_t k = 0; k + 1 < taps.size(); ++k) run.tap(taps[k]);
  Object* holder = run.engine().find("CameraHolder");
  const float restZ = holder->transform().localPosition().z;

  // The last mark goes down by hand so that the moment of the end is known.
  const std::string cell = "a" + std::string(kCellNames[static_cast<std::size_t>(taps.back())]);
  const auto pixel = worldToScreenPoint(*run.engine().mainCamera(),
                                        run.engine().find(cell)->transform().worldPosition(),
                                        run.engine().screenSize());
  run.runtime().platform().injectPointer(PointerPhase::Down, *pixel);
  run.runtime().step();
  ASSERT_EQ(run.engine().prefs().getText(keys::kCurrentWinner, ""),
            t.draw ? "Draw" : "Cross Winner");
  const double end = run.now();
  run.runtime().platform().injectPointer(PointerPhase::Up, *pixel);

  const std::string arenaScene(arenaRow(t.arena).rules.scene);
  float lastZ = restZ;
  double lastSeen = end;
  while (run.sceneName() == arenaScene && run.now() - end < 10) {
    lastZ = holder->transform().localPosition().z;
    lastSeen = run.now() - end;
    if (t.quality == 0 || lastSeen < t.moveStarts) {
      EXPECT_EQ(lastZ, restZ) << "at " << lastSeen;
    }
    run.runtime().step();
  }
  EXPECT_EQ(run.sceneName(), std::string(arenaRow(t.arena).rules.winnerScene));
  const double opened = run.now() - end;
  EXPECT_GE(opened, t.winnerAfter - 1e-6);
  EXPECT_LE(opened, t.winnerAfter + 1.0 / 60 + 1e-6);
  EXPECT_LT(lastSeen, t.winnerAfter);
  if (t.quality > 0) {
    EXPECT_NEAR(lastZ, kTargetZ[t.arena - 1], 0.1f);
  }
  EXPECT_EQ(run.engine().time().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Quality, EndOfMatch, ::testing::ValuesIn(kTimings), [](const auto& info) {
  const EndTiming& t = info.param;
  return "Arena" + std::to_string(t.arena) + "Quality" + std::to_string(t.quality) +
         (t.draw ? "Draw" : "Win");
});

}  // namespace
}  // namespace bt::test
