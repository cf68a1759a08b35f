// Keyboard play of an arena: which key places on which cell, how the cursor steps, and that a key
// does what a tap on that cell does, to the log line, and nothing when a tap would do nothing.
#include <gtest/gtest.h>

#include "engine/physics/raycast.h"
#include "engine/ui/focus_ring.h"
#include "game/match/CellCursor.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

TEST(CellCursorKeys, DigitsReadTheBoardLikeTextAndTheKeypadLikeItsLayout) {
  const struct {
    Key key;
    int cell;
  } cases[] = {{Key::Digit1, 0},  {Key::Digit3, 2},  {Key::Digit5, 4},  {Key::Digit7, 6},
               {Key::Digit9, 8},  {Key::Keypad7, 0}, {Key::Keypad9, 2}, {Key::Keypad5, 4},
               {Key::Keypad1, 6}, {Key::Keypad3, 8}, {Key::Keypad2, 7}};
  for (const auto& c : cases) EXPECT_EQ(CellCursor::cellOfKey(c.key), c.cell) << c.cell;
  EXPECT_EQ(CellCursor::cellOfKey(Key::Tab), std::nullopt);
  EXPECT_EQ(CellCursor::cellOfKey(Key::W), std::nullopt);
}

TEST(CellCursorKeys, ArrowsAndWasdStepOneCellAndTheEdgeHolds) {
  const struct {
    Key key;
    int from, to;
  } cases[] = {{Key::Up, 4, 1},   {Key::W, 4, 1},    {Key::Down, 4, 7},  {Key::S, 4, 7},
               {Key::Left, 4, 3}, {Key::A, 4, 3},    {Key::Right, 4, 5}, {Key::D, 4, 5},
               {Key::Up, 1, 1},   {Key::Left, 6, 6}, {Key::Right, 2, 2}, {Key::Down, 8, 8},
               {Key::Right, 3, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(CellCursor::stepOfKey(c.key, c.from), c.to) << c.from << " to " << c.to;
  EXPECT_EQ(CellCursor::stepOfKey(Key::Enter, 4), std::nullopt);
}

// The log of a two-player opening played by `moves`, from the first placing line on.
std::vector<std::string> openingLog(std::string_view moves) {
  GameRun run;
  run.openArena(1, 2);
  run.lines();
  run.play(moves);
  return run.lines();
}

TEST(CellCursorPlay, KeysPlaceThroughTheTapsPathWithTheSameLog) {
  const auto tapped = openingLog("tap 1 1\ntap 2 2\ntap 3 3\n");
  // 1 for the top left; the cursor walks to the centre; the keypad's 3 is the bottom right.
  const auto keyed = openingLog("key 1\nkey Tab\nkey Right\nkey Down\nkey Enter\nkey Keypad3\n");
  EXPECT_EQ(keyed, tapped);
  EXPECT_EQ(std::count(tapped.begin(), tapped.end(), "Rilevato click del mouse"), 3);
}

// Against the computer, the player opening: the lines a key and a tap on the same cell write at
// three moments where a tap places nothing.
TEST(CellCursorPlay, WhereATapPlacesNothingAKeyPlacesNothingEither) {
  const struct {
    const char* name;
    const char* before;  // from the arena's first frame
    const char* key;
    const char* tap;  // or as many frames doing nothing, where a tap has no block to aim at
  } cases[] = {
      // The blocks are still falling into place, out of view.
      {"DuringTheIntro", "", "key 5\n", "frames 2\n"},
      // The computer is to move: the tap is seen and waits.
      {"OnTheComputersTurn", "wait 3\nkey 5\n", "key 1\n", "tap 1 1\n"},
      // A taken cell has no block to hit.
      {"OnATakenCell", "wait 3\nkey 5\nwait 2\n", "key 5\n", "tap 2 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> logs[2];
    std::string boards[2], before;
    for (int k = 0; k < 2; ++k) {
      GameRun run;
      run.open("Level_01", 1, true);
      run.play(std::string("frames 1\n") + c.before);
      before = run.cells();
      run.lines();
      run.play(k == 0 ? c.key : c.tap);
      logs[k] = run.lines();
      boards[k] = run.cells();
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(boards[0], before);
    EXPECT_EQ(boards[1], before);
  }
}

TEST(CellCursorPlay, TheRingCirclesTheCursorsCellOnlyWhileTheBoardHasTheShownFocusAndTakesInput) {
  GameRun run;
  run.openArena(1, 2);
  const FocusArea& area = *run.find("Board").get<FocusArea>();
  const auto ringAround = [&](const char* block) {
    const auto ring = area.highlight;
    const auto centre =
        worldToScreenPoint(*run.engine().mainCamera(), run.find(block).transform().worldPosition(),
                           run.engine().screenSize());
    return ring && centre && ring->contains(*centre) && ring->max.x - ring->min.x > 20;
  };
  EXPECT_FALSE(area.highlight) << "drawn before any key";
  run.play("key Down\n");
  EXPECT_EQ(run.engine().focus().focused(), &run.find("Board"));
  EXPECT_TRUE(ringAround("a22"));
  run.play("key Right\n");
  EXPECT_TRUE(ringAround("a23"));
  EXPECT_FALSE(ringAround("a22"));
  run.play("key Tab\n");  // to the back control
  EXPECT_FALSE(area.highlight);
  run.play("key Tab\nkey 1\nkey 4\nkey 2\nkey 5\nkey 3\n");  // a win for the crosses
  run.play("frames 2\n");
  EXPECT_FALSE(area.highlight) << "drawn once the match is over";
}

}  // namespace
}  // namespace bt::test
