#pragma once
#include <array>
#include <string_view>

#include "engine/core/components.h"
#include "engine/core/scene.h"
#include "game/match/arena_table.h"

namespace bt {

// Colours of an arena's static props, by what they are made of.
enum class PropPaint { Wood, Leaves, Stone, Accent, Light, Dark, Metal, Glow, kCount };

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
  std::string_view skyTexture;  // empty: the gradient; "stars"
  std::array<Color, static_cast<std::size_t>(PropPaint::kCount)> props;
};

const ArenaTheme& arenaTheme(int arena);
// The sun, ground, sky, the base under the board, the fence "Palings" and the arena's static
// props, all behind or beside the board so none stands between the camera and a cell.
void buildScenery(Scene& scene, const ArenaRules& arena, const ArenaTheme& theme);

}  // namespace bt
