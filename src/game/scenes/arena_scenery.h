#pragma once
#include "engine/core/components.h"
#include "engine/core/scene.h"
#include "game/match/arena_table.h"

namespace bt {

// The look of an arena: palette of the board and marks, ground and sky.
struct ArenaTheme {
  Material block;
  Material cross;
  Material circle;
  Material base;
  Material ground;
  Material fence;
  Color skyTop;
  Color skyBottom;
  Color fog;
  float fogDensity;
};

const ArenaTheme& arenaTheme(int arena);
// Ground, sky, the base under the board, the fence "Palings" and the arena's props.
void buildScenery(Scene& scene, const ArenaRules& arena, const ArenaTheme& theme);

}  // namespace bt
