#pragma once
#include <string>
#include <string_view>

#include "game/match/cells.h"

// What the screen reader says of a match: each mark, whose turn it is and how it ended.
namespace bt::match_speech {

inline std::string mark(bool cross, int cell) {
  return std::string(cross ? "Cross" : "Circle") + " on row " + std::to_string(cellRow(cell)) +
         ", column " + std::to_string(cellColumn(cell));
}

// Who moves next: the player against the computer, or one of the two players.
inline std::string_view turn(bool crossToMove, bool againstCpu) {
  if (againstCpu) return crossToMove ? "Your turn" : "The computer's turn";
  return crossToMove ? "Cross's turn" : "Circle's turn";
}

struct Outcome {
  std::string_view label;  // as saved under "currentWinner"
  std::string_view spoken;
};
inline constexpr Outcome kOutcomes[] = {
    {"Cross Winner", "Cross wins"},
    {"Circle Winner", "Circle wins"},
    {"Ai Winner", "The computer wins"},
    {"Draw", "A draw"},
};

inline std::string_view outcome(std::string_view label) {
  for (const Outcome& o : kOutcomes)
    if (o.label == label) return o.spoken;
  return {};
}

}  // namespace bt::match_speech
