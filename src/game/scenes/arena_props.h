#pragma once
#include "engine/core/scene.h"
#include "game/match/arena_table.h"

namespace bt {

class GameLogics;

// What moves in an arena: the controller's effect templates, the intro, the finger-driven
// camera and the arena's moving scenery (train, balloon, penguin, shuttle, moon, turning sky …).
void buildArenaPresentation(Scene& scene, GameLogics& logic, const ArenaRules& arena);

}  // namespace bt
