// The computer's choices, its opening and the pacing of its turns.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/core/box_collider.h"
#include "engine/ui/widgets.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

using Lines = std::vector<std::string>;
constexpr std::string_view kTurn = "Turno del PC";
constexpr std::string_view kCorners = "Indicizzo i 4 vertici 1,1 1,3 3,1 3,3";

// The lines of a turn that passes the guard, up to the first strategy.
Lines turnOpening(int i, bool prima, bool centreCrossed) {
  return {std::string(kTurn),       std::string(kCorners),
          "Dispari e gioco vs PC",  "Valore di i: " + std::to_string(i),
          prima ? "True" : "False", centreCrossed ? "True" : "False"};
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Lines playOn(int i) {
  return {"Caso new", "startcpufirst False", "Valore di i: " + std::to_string(i)};
}

// A position, the computer to move, and what it must do.
struct Situation {
  const char* name;
  const char* board;  // row-major: X cross, C computer, . free
  int i;              // the counter: odd, the computer to move
  const char* after;
  Lines turn;  // the whole log of the turn, for arena 1
};

const Situation kSituations[] = {
    // Crosses threaten 2,3, but the computer's own line comes first.
    {"WinBeforeBlock", "CC.XX...X", 5, "CCCXX...X",
     turnOpening(5, false, true) + Lines{"PC Scelta mossa migliore per tentare la vittoria...",
                                         "esploso elemento: c13 1,3", "indice ha valore: 0",
                                         "richiamato Spawn Sparkles", "Disabilitati i comandi",
                                         "Ai Winner", "scoreX: 0", "scoreO: 1", "Caso 3"}},
    // 1,3 and 3,1 both win: the first in row-major order.
    {"FirstOfTwoWins", "CC.CXX.X.", 7, "CCCCXX.X.",
     turnOpening(7, false, true) + Lines{"PC Scelta mossa migliore per tentare la vittoria...",
                                         "esploso elemento: c13 1,3", "indice ha valore: 0",
                                         "richiamato Spawn Sparkles", "Disabilitati i comandi",
                                         "Ai Winner", "scoreX: 0", "scoreO: 1", "Caso 3"}},
    // 1,3 and 3,1 both complete a line of crosses: the computer blocks the first only.
    {"FirstOfTwoThreats", "XX.XC...C", 5, "XXCXC...C",
     turnOpening(5, false, false) +
         Lines{"PC Scelta mossa migliore per tentare la vittoria...", "esploso elemento: c13 1,3",
               "indice ha valore: 0"} +
         playOn(6)},
    {"BlockOnTheFirstCell", ".XX.C....", 3, "CXX.C....",
     turnOpening(3, false, false) +
         Lines{"PC Scelta mossa migliore per tentare la vittoria...", "c11 (Object)",
               "esploso elemento: c11 1,1", "indice ha valore: 0", "blocco riuscito"} +
         playOn(4)},
    {"CentreAfterAnOpeningElsewhere", "X........", 1, "X...C....",
     turnOpening(1, true, false) + Lines{"Centro libero, scelgo quello", "Valore di i: 1"} +
         playOn(2)},
    {"CentreAfterAnOpeningInACorner", "........X", 1, "....C...X",
     turnOpening(1, true, false) + Lines{"Centro libero, scelgo quello", "Valore di i: 1"} +
         playOn(2)},
};

class CpuChoice : public ::testing::TestWithParam<Situation> {};

TEST_P(CpuChoice, TakesTheCellTheRulesGive) {
  const Situation& s = GetParam();
  GameRun run({"--quality", "2"});
  run.openArena(1, 1);
  run.setBoard(s.board);
  run.board().i = s.i;
  run.board().prima = s.i == 1;  // before the computer's first mark of a match player 1 opened
  run.lines();
  run.logic().PcTurn();
  EXPECT_EQ(run.lines(), s.turn);
  EXPECT_EQ(run.cells(), s.after);
}

INSTANTIATE_TEST_SUITE_P(Situations, CpuChoice, ::testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

// Arenas 2 to 5 write a line between the strategies; arena 1 does not. Each arena's own cell
// positions are where the computer's explosion goes.
struct ArenaCase {
  int arena;
  Vec3 cell11;  // where the explosion of a mark on 1,1 is spawned
};

const ArenaCase kArenaCases[] = {
    {1, {526, 126, 190}}, {2, {16, 8, -132}}, {3, {-5, 8, 1}}, {4, {-5, 8, 1}}, {5, {-5, 8, 1}},
};

class CpuOnArena : public ::testing::TestWithParam<ArenaCase> {};

TEST_P(CpuOnArena, BlockAndRandomTurnsWriteTheArenaLines) {
  const ArenaCase& a = GetParam();
  const bool fallbacks = a.arena > 1;
  GameRun run({"--quality", "0"});
  run.openArena(a.arena, 1);
  run.setBoard(".XX.C....");
  run.board().i = 3;
  run.board().prima = false;
  run.lines();
  run.logic().PcTurn();
  Lines block =
      turnOpening(3, false, false) + Lines{"PC Scelta mossa migliore per tentare la vittoria..."};
  if (fallbacks)
    block = block + Lines{"Il PC non puo vincere, prova il blocco", "entrato nel blocca"};
  block =
      block +
      Lines{"c11 (Object)", "esploso elemento: c11 1,1", "indice ha valore: 0", "blocco riuscito"} +
      playOn(4);
  EXPECT_EQ(run.lines(), block);
  const Vec3 at = run.logic().explosionLocalization;
  EXPECT_EQ(at.x, a.cell11.x);
  EXPECT_EQ(at.y, a.cell11.y);
  EXPECT_EQ(at.z, a.cell11.z);

  // Nothing to win or block: the random cell. Only its opening lines are fixed.
  run.setBoard("X...C....");
  run.board().i = 3;
  run.lines();
  run.logic().PcTurn();
  Lines random =
      turnOpening(3, false, false) + Lines{"PC Scelta mossa migliore per tentare la vittoria..."};
  if (fallbacks)
    random = random + Lines{"Il PC non puo vincere, prova il blocco", "entrato nel blocca"};
  random = random + Lines{"Il PC non puo bloccare, scelgo casualmente", "Non è la prima mossa",
                          "False", "entrato nel random"};
  const Lines got = run.lines();
  ASSERT_GE(got.size(), random.size());
  EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(random.size())), random);
}

INSTANTIATE_TEST_SUITE_P(Arenas, CpuOnArena, ::testing::ValuesIn(kArenaCases),
                         [](const auto& info) {
                           return "Arena" + std::to_string(info.param.arena);
                         });

// The cell blocks stand where the arena table puts them, so taps, explosions and sparkles agree.
TEST_P(CpuOnArena, CellBlocksStandAtTheArenaPositions) {
  const ArenaCase& a = GetParam();
  GameRun run({"--quality", "0"});
  run.openArena(a.arena, 2);
  for (int k = 0; k < kCellCount; ++k) {
    const Vec3 w = run.engine()
                       .find("a" + std::string(kCellNames[static_cast<std::size_t>(k)]))
                       ->transform()
                       .worldPosition();
    EXPECT_NEAR(w.x, a.cell11.x + 2.0f * static_cast<float>(cellColumn(k) - 1), 1e-3f) << k;
    EXPECT_NEAR(w.y, a.cell11.y - 2.0f * static_cast<float>(cellRow(k) - 1), 1e-3f) << k;
    EXPECT_NEAR(w.z, a.cell11.z, 1e-3f) << k;
  }
}

// The corner rule: after an opening in the centre, one of the four corners, named twice.
TEST(CpuOpening, CentreOpeningIsAnsweredInACornerEachAboutAQuarter) {
  constexpr std::array<int, 4> kCornerCells{0, 2, 6, 8};
  std::array<int, 4> seen{};
  GameRun run({"--quality", "0", "--seed", "11"});
  run.openArena(1, 1);
  constexpr int kRuns = 400;
  for (int n = 0; n < kRuns; ++n) {
    run.setBoard("....X....");
    run.board().i = 1;
    run.board().prima = true;
    run.lines();
    run.logic().PcTurn();
    const Lines got = run.lines();
    const int index = run.board().index;
    ASSERT_TRUE(index >= 0 && index < 4);
    const std::string label =
        std::string(kCellLabels[static_cast<std::size_t>(kCornerCells[index])]);
    const Lines corner{
        "Centro occupato nella prima mossa, cerco alternativa...",
        "entrato in IF prima mossa",
        "scelta combinazione " + std::to_string(index) + " dei 4 vertici (0, 1, 2, 3)",
        "Valore di i: 1",
        "Ho scelto " + label + " perchè attivo e non selezionato",
        "Valore di i: 1"};
    EXPECT_EQ(got, turnOpening(1, true, true) + corner + playOn(2));
    std::string expected = "....X....";
    expected[static_cast<std::size_t>(kCornerCells[index])] = 'C';
    ASSERT_EQ(run.cells(), expected);
    ++seen[static_cast<std::size_t>(index)];
  }
  for (int count : seen) {
    EXPECT_GT(count, kRuns / 4 - 40);
    EXPECT_LT(count, kRuns / 4 + 40);
  }
}

// Each free cell equally likely; a draw on a taken cell says so and draws again.
TEST(CpuRandom, TakesEachFreeCellAboutEquallyOften) {
  GameRun run({"--quality", "0", "--seed", "5"});
  run.openArena(1, 1);
  // Free: 2,1, 2,3, 3,1 and 3,3; none of them wins or blocks.
  constexpr std::array<int, 4> kFree{3, 5, 6, 8};
  std::map<int, int> chosen;
  long redraws = 0;
  constexpr int kRuns = 600;
  for (int n = 0; n < kRuns; ++n) {
    run.setBoard("XCX.C..X.");
    run.board().i = 5;
    run.board().prima = false;
    run.lines();
    run.logic().PcTurn();
    const Lines got = run.lines();
    const auto draws = countOf(got, "entrato nel random");
    redraws += countOf(got, "RIARRONDAMIZZATO");
    EXPECT_EQ(countOf(got, "RIARRONDAMIZZATO"), draws - 1);
    const std::string after = run.cells();
    int taken = -1;
    for (int k : kFree)
      if (after[static_cast<std::size_t>(k)] == 'C') taken = k;
    ASSERT_NE(taken, -1) << after;
    EXPECT_EQ(
        countOf(got, "PC ha scelto " + std::string(kCellLabels[static_cast<std::size_t>(taken)])),
        1);
    ++chosen[taken];
  }
  for (int k : kFree) {
    EXPECT_GT(chosen[k], kRuns / 4 - 45) << k;
    EXPECT_LT(chosen[k], kRuns / 4 + 45) << k;
  }
  // Four free cells of nine: on average 5/4 taken draws before a free one.
  EXPECT_GT(redraws, kRuns * 5 / 4 * 3 / 4);
  EXPECT_LT(redraws, kRuns * 5 / 4 * 5 / 4);
}

// The ninth mark of a match the computer opened, on the one free cell after many draws: a draw.
TEST(CpuRandom, LastFreeCellOfAMatchItOpenedEndsInADraw) {
  GameRun run({"--quality", "0", "--seed", "3"});
  run.openArena(2, 1);
  run.setBoard("CXCCXXXC.");
  run.board().i = 9;
  run.board().prima = false;
  run.board().startcpufirst = true;
  run.lines();
  run.logic().PcTurn();
  const Lines got = run.lines();
  EXPECT_EQ(run.cells(), "CXCCXXXCC");
  EXPECT_EQ(run.board().i, 10);
  EXPECT_EQ(countOf(got, "RIARRONDAMIZZATO"), countOf(got, "entrato nel random") - 1);
  EXPECT_EQ(from(got, "PC ha scelto 3,3"),
            (Lines{"PC ha scelto 3,3", "scoreX: 0", "scoreO: 0", "startcpufirst True", "Caso 5",
                   "Disabilitati i comandi", "Draw"}));
  // Before the last draw: the whole set of lines of a draw that hit a taken cell.
  const Lines tail = from(got, "Non è la prima mossa");
  ASSERT_GE(tail.size(), 6u);
  EXPECT_EQ(tail[1], "False");
  EXPECT_EQ(tail[2], "entrato nel random");
  EXPECT_EQ(run.board().scoreO, 0);
  EXPECT_EQ(run.board().scoreX, 0);
}

// The draw of who opens: player 1 seven times in nine, over many visits of the chooser.
TEST(Opener, PlayerOneOpensAboutSevenTimesInNine) {
  GameRun run({"--quality", "0", "--seed", "9"});
  std::array<int, 10> numbers{};
  int playerOpens = 0;
  constexpr int kDraws = 450;
  for (int n = 0; n < kDraws; ++n) {
    run.play("load LevelSelect\nframes 1\n");
    const OpenerDraw& d = run.state().opener;
    ASSERT_TRUE(d.randomNum >= 1 && d.randomNum <= 9) << d.randomNum;
    EXPECT_EQ(d.randomNumber, d.randomNum < 8);
    ++numbers[static_cast<std::size_t>(d.randomNum)];
    playerOpens += d.randomNumber;
  }
  EXPECT_GT(playerOpens, kDraws * 7 / 9 - 40);
  EXPECT_LT(playerOpens, kDraws * 7 / 9 + 40);
  for (int v = 1; v <= 9; ++v) {
    EXPECT_GT(numbers[static_cast<std::size_t>(v)], kDraws / 9 - 25) << v;
    EXPECT_LT(numbers[static_cast<std::size_t>(v)], kDraws / 9 + 25) << v;
  }
}

// The controller keeps the opener drawn before it was built; a later draw is for the next visit.
TEST(Opener, ADrawDuringTheMatchDoesNotChangeItsOpening) {
  GameRun run({"--quality", "0"});
  run.openArena(1, 1, true);
  run.state().opener.randomNumber = false;
  run.play("call GameLogics WhoStartFirst\n");
  EXPECT_TRUE(run.logic().firstmove);
  EXPECT_EQ(run.engine().find("textTurn")->get<Text>()->text, "Your Turn");
}

TEST(Opener, PlayerOneOpensAtOnce) {
  GameRun run({"--quality", "0"});
  run.openArena(3, 1, true);
  EXPECT_EQ(run.lines(),
            (Lines{"Ho resettato i valori per una nuova partita", "Disabilitati i comandi",
                   "AI Starting First True", "Valore di i: 0", "Riabilitati i comandi"}));
  EXPECT_EQ(run.engine().find("textTurn")->get<Text>()->text, "Your Turn");
  EXPECT_FALSE(run.board().startcpufirst);
  EXPECT_TRUE(run.engine().find("a11")->get<BoxCollider>()->enabled());
}

// The computer opens after 3.2 s of game time at a random cell, found at the first draw.
TEST(Opener, ComputerOpensAfterItsWaitAtARandomCell) {
  GameRun run({"--quality", "0", "--seed", "21"});
  for (int arena = 1; arena <= 5; ++arena) {
    run.openArena(arena, 1, false);
    const double opened = run.now();
    EXPECT_EQ(run.lines(), (Lines{"Ho resettato i valori per una nuova partita",
                                  "Disabilitati i comandi", "AI Starting First False"}));
    EXPECT_EQ(run.engine().find("textTurn")->get<Text>()->text, "A.I. Turn");
    // A tap during the wait reaches no cell.
    run.tap(4);
    while (run.cells() == "........." && run.now() - opened < 5) run.frames(1);
    EXPECT_NEAR(run.now() - opened, 3.2, 1.0 / 60 + 1e-6);
    const Lines got = run.lines();
    const Lines opening{"Riabilitati i comandi", "Input Enabled", "AI Starting First False"};
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(Lines(got.begin(), got.begin() + 3), opening);
    EXPECT_EQ(countOf(got, "RIARRONDAMIZZATO"), 0);
    EXPECT_EQ(countOf(got, "Centro libero, scelgo quello"), 0);
    EXPECT_TRUE(run.board().startcpufirst);
    EXPECT_FALSE(run.board().prima);
    EXPECT_EQ(run.board().i, 2);
    const auto cell = run.cells().find('C');
    ASSERT_NE(cell, std::string::npos);
    EXPECT_EQ(run.cells().find('C', cell + 1), std::string::npos);
  }
}

// The opening mark the sequence asks for: every cell, the centre included, about one time in nine.
TEST(Opener, ComputersOpeningMarkIsAnyCellAboutOneTimeInNine) {
  GameRun run({"--quality", "0", "--seed", "22"});
  run.openArena(1, 1, true);
  std::array<int, 9> firstCell{};
  constexpr int kMatches = 900;
  for (int n = 0; n < kMatches; ++n) {
    run.setBoard(".........");
    run.board().i = 1;
    run.board().prima = false;
    run.lines();
    run.logic().PcTurn();
    const Lines got = run.lines();
    ASSERT_EQ(countOf(got, "RIARRONDAMIZZATO"), 0);
    const auto cell = run.cells().find('C');
    ASSERT_NE(cell, std::string::npos);
    EXPECT_EQ(got.back(), "Valore di i: 2");
    ++firstCell[cell];
  }
  for (int count : firstCell) {
    EXPECT_GT(count, kMatches / 9 - 40);
    EXPECT_LT(count, kMatches / 9 + 40);
  }
}

TEST(Opener, LeavingDuringTheWaitPlacesNoMark) {
  GameRun run({"--quality", "0"});
  run.openArena(4, 1, false);
  run.play("wait 1\nclick BackButton\nframes 1\n");
  EXPECT_EQ(run.sceneName(), "Menu");
  run.lines();
  run.play("wait 5\n");
  const Lines after = run.lines();
  EXPECT_EQ(countOf(after, "Input Enabled"), 0);
  EXPECT_EQ(countOf(after, std::string(kTurn)), 0);
  EXPECT_EQ(run.state().board(4).xpc, (std::array<bool, 9>{}));
  EXPECT_EQ(run.state().board(4).i, 0);
}

// Taps on the computer's turn wait; the turn comes one second of game time after the mark.
TEST(Pacing, TapsDuringTheComputersSecondAreIgnored) {
  GameRun run({"--quality", "0"});
  run.openArena(5, 1, true);
  run.tap(0);
  const double marked = run.now() - 1.0 / 60;  // the tap's mark went down a frame ago
  run.lines();
  run.play("wait 0.5\n");
  run.tap(8);
  EXPECT_EQ(run.lines(), (Lines{"cliccato a33 (Object)tag a33", "Rilevato click del mouse"}));
  EXPECT_EQ(run.cells(), "X........");
  while (run.cells() == "X........" && run.now() - marked < 3) run.frames(1);
  EXPECT_NEAR(run.now() - marked, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_EQ(run.cells(), "X...C....");
}

// When player 1 answers the computer within a second, the call left by the computer's mark comes
// due first and the computer answers sooner than a second after the tap.
TEST(Pacing, AQuickAnswerMakesTheComputerAnswerSooner) {
  GameRun run({"--quality", "0", "--seed", "4"});
  run.openArena(1, 1, false);
  while (run.board().i != 2 && run.now() < 5) run.frames(1);
  const double cpuMarked = run.now();
  const std::string first = run.cells();
  run.play("wait 0.4\n");
  const int cell = static_cast<int>(first.find('.'));
  run.tap(cell);
  const double tapped = run.now() - 1.0 / 60;
  ASSERT_EQ(run.board().i, 3);
  while (run.board().i == 3 && run.now() - tapped < 2) run.frames(1);
  EXPECT_EQ(run.board().i, 4);
  EXPECT_NEAR(run.now() - cpuMarked, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_LT(run.now() - tapped, 0.7);
  // The call scheduled by the tap then finds player 1 to move and does nothing.
  run.lines();
  const std::string board = run.cells();
  run.play("wait 1\n");
  const Lines later = run.lines();
  EXPECT_EQ(Lines(later.begin(), later.begin() + 2),
            (Lines{std::string(kTurn), std::string(kCorners)}));
  EXPECT_EQ(run.cells(), board);
}

// However a match ends, a computer turn that comes due afterwards finds nothing to do.
struct Ending {
  const char* name;
  int gameMode;
  const char* board;  // the position after the last mark
  int iAtLastMark;
  int iAfter;  // the counter Vittoria leaves
  bool startcpufirst;
};

const Ending kEndings[] = {
    {"CrossWins", 1, "XXXCC....", 4, 4, false},
    {"ComputerWins", 1, "CCCXX.X..", 5, 6, false},
    {"DrawOpenedByPlayer", 1, "XCXXCCCXX", 8, 8, false},
    {"DrawOpenedByComputer", 1, "CXCCXXXCC", 9, 10, true},
    {"CircleWinsTwoPlayers", 2, "OOOXX.X..", 5, 5, false},
};

class AfterTheEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(AfterTheEnd, PendingComputerTurnsPlaceNothing) {
  const Ending& e = GetParam();
  GameRun run({"--quality", "0"});
  run.openArena(1, e.gameMode, true);
  run.setBoard(e.board);
  run.board().startcpufirst = e.startcpufirst;
  run.board().i = e.iAtLastMark;
  run.logic().Vittoria();
  ASSERT_EQ(run.board().i, e.iAfter);
  run.lines();
  for (int n = 0; n < 3; ++n) run.logic().PcTurn();
  run.play("wait 1.5\n");
  EXPECT_EQ(run.cells(), e.board);
  const Lines got = run.lines();
  for (std::size_t k = 0; k < 6; k += 2)
    EXPECT_EQ(Lines(got.begin() + static_cast<std::ptrdiff_t>(k),
                    got.begin() + static_cast<std::ptrdiff_t>(k + 2)),
              (Lines{std::string(kTurn), std::string(kCorners)}));
}

INSTANTIATE_TEST_SUITE_P(Endings, AfterTheEnd, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt::test
