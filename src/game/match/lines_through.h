#pragma once
#include <array>

#include "game/match/cells.h"

namespace bt {

// For each cell, the lines through it as the pairs of their two other cells: what the computer
// checks to win or to block.
struct LinesThroughCell {
  std::array<std::array<int, 2>, 4> pairs{};
  int count = 0;
};

constexpr std::array<LinesThroughCell, kCellCount> makeLinesThrough() {
  std::array<LinesThroughCell, kCellCount> table{};
  for (const Line& line : kLines)
    for (int k = 0; k < 3; ++k) {
      auto& entry = table[static_cast<std::size_t>(line.cells[static_cast<std::size_t>(k)])];
      entry.pairs[static_cast<std::size_t>(entry.count++)] = {
          line.cells[static_cast<std::size_t>((k + 1) % 3)],
          line.cells[static_cast<std::size_t>((k + 2) % 3)]};
    }
  return table;
}

inline constexpr std::array<LinesThroughCell, kCellCount> kLinesThrough = makeLinesThrough();

// Whether some line through `cell` has both other cells marked in `marks`.
template <class Flags>
constexpr bool completesLine(const Flags& marks, int cell) {
  const auto& entry = kLinesThrough[static_cast<std::size_t>(cell)];
  for (int p = 0; p < entry.count; ++p) {
    const auto& pair = entry.pairs[static_cast<std::size_t>(p)];
    if (marks[static_cast<std::size_t>(pair[0])] && marks[static_cast<std::size_t>(pair[1])])
      return true;
  }
  return false;
}

}  // namespace bt
