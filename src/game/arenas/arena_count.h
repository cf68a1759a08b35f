#pragma once
#include <cstddef>

namespace bt {

// How many arenas the game has: it sizes the catalogue and everything kept per arena (board
// records, unlocks, the chooser's cards and operations). Arenas are numbered from 1.
inline constexpr std::size_t kArenaCount = 5;

constexpr std::size_t arenaIndex(int number) { return static_cast<std::size_t>(number - 1); }
constexpr bool isArenaNumber(int number) {
  return number >= 1 && static_cast<std::size_t>(number) <= kArenaCount;
}

}  // namespace bt
