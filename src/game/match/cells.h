#pragma once
#include <array>
#include <string_view>

namespace bt {

// Cells are numbered 0 … 8 row-major: 0 is row 1 column 1 (top left), 4 the centre.
inline constexpr int kCellCount = 9;
constexpr int cellRow(int cell) { return cell / 3 + 1; }
constexpr int cellColumn(int cell) { return cell % 3 + 1; }

// "11" … "33": the suffix of the cell's objects ("a11", "c11", "w11").
inline constexpr std::array<std::string_view, kCellCount> kCellNames{"11", "12", "13", "21", "22",
                                                                     "23", "31", "32", "33"};
// "1,1" … "3,3": how log lines write a cell.
inline constexpr std::array<std::string_view, kCellCount> kCellLabels{
    "1,1", "1,2", "1,3", "2,1", "2,2", "2,3", "3,1", "3,2", "3,3"};
// The tags of the cell blocks, in the order taps are matched against them.
inline constexpr std::array<std::string_view, kCellCount> kCellTags{
    "a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33"};

struct Line {
  std::array<int, 3> cells;  // first and last are the ends the winning sparkle runs between
};

// The eight lines in the order a win is looked for: rows, columns, then the two diagonals.
inline constexpr std::array<Line, 8> kLines{{
    {{0, 1, 2}},
    {{3, 4, 5}},
    {{6, 7, 8}},
    {{0, 3, 6}},
    {{1, 4, 7}},
    {{2, 5, 8}},
    {{0, 4, 8}},
    {{2, 4, 6}},
}};

// The first complete line of a side's marks, or -1.
template <class Flags>
constexpr int firstCompleteLine(const Flags& marks) {
  for (int l = 0; l < static_cast<int>(kLines.size()); ++l) {
    const auto& c = kLines[static_cast<std::size_t>(l)].cells;
    if (marks[static_cast<std::size_t>(c[0])] && marks[static_cast<std::size_t>(c[1])] &&
        marks[static_cast<std::size_t>(c[2])])
      return l;
  }
  return -1;
}

}  // namespace bt
