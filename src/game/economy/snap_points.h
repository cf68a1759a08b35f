#pragma once
#include <optional>
#include <span>
#include <vector>

namespace bt {

// Where the chooser's scroll value rests for each of n cards: evenly from 0 to 1. With fewer
// than two cards there is no spacing to speak of, and no points.
inline std::vector<float> snapPoints(std::size_t cards) {
  std::vector<float> pos;
  if (cards < 2) return pos;
  const float d = 1.0f / static_cast<float>(cards - 1);
  for (std::size_t i = 0; i < cards; ++i) pos.push_back(d * static_cast<float>(i));
  return pos;
}

// The card whose window holds the value: strictly within half a spacing of its point, so a value
// right on a border belongs to no card.
inline std::optional<std::size_t> cardOwning(float value, std::span<const float> pos) {
  if (pos.size() < 2) return std::nullopt;
  const float h = (pos[1] - pos[0]) / 2;
  for (std::size_t i = 0; i < pos.size(); ++i)
    if (value > pos[i] - h && value < pos[i] + h) return i;
  return std::nullopt;
}

}  // namespace bt
