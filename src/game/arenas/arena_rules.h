#pragma once
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace bt {

// What a match needs to know of its arena; everything else about a match is the same in all.
struct ArenaRules {
  int number = 0;
  std::string_view controllerName;
  std::string_view scene;
  std::string_view winnerScene;
  std::array<float, 3> columnX{};  // world x of columns 1, 2, 3
  std::array<float, 3> rowY{};     // world y of rows 1, 2, 3
  float z = 0;                     // world z of the whole board
  float cameraTargetZ = 0;         // where the camera holder glides at the end of a match
  bool logsFallbacks = false;      // writes the two lines between the computer's strategies

  constexpr Vec3 cellPosition(int cell) const {
    return {columnX[static_cast<std::size_t>(cell % 3)], rowY[static_cast<std::size_t>(cell / 3)],
            z};
  }
};

}  // namespace bt
