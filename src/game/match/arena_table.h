#pragma once
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace bt {

// What differs between the five arenas; everything else about a match is the same in all.
struct ArenaRules {
  int number;
  std::string_view controllerName;
  std::string_view scene;
  std::string_view winnerScene;
  std::array<float, 3> columnX;  // world x of columns 1, 2, 3
  std::array<float, 3> rowY;     // world y of rows 1, 2, 3
  float z;                       // world z of the whole board
  float cameraTargetZ;           // where the camera holder glides at the end of a match
  bool logsFallbacks;            // writes the two lines between the computer's strategies

  constexpr Vec3 cellPosition(int cell) const {
    return {columnX[static_cast<std::size_t>(cell % 3)], rowY[static_cast<std::size_t>(cell / 3)],
            z};
  }
};

inline constexpr std::array<ArenaRules, 5> kArenas{{
    {1, "GameLogics", "Level_01", "Lv1_Winner", {526, 528, 530}, {126, 124, 122}, 190, 230, false},
    {2, "GameLogicSkull", "Level_02", "Lv2_Winner", {16, 18, 20}, {8, 6, 4}, -132, -117, true},
    {3, "GameLogicWestern", "Level_03", "Lv3_Winner", {-5, -3, -1}, {8, 6, 4}, 1, 36, true},
    {4, "GameLogicWinter", "Level_04", "Lv4_Winner", {-5, -3, -1}, {8, 6, 4}, 1, 50, true},
    {5, "GameLogicSpace", "Level_05", "Lv5_Winner", {-5, -3, -1}, {8, 6, 4}, 1, 200, true},
}};

constexpr const ArenaRules& arenaRules(int arena) {
  return kArenas[static_cast<std::size_t>(arena - 1)];
}

}  // namespace bt
