#pragma once
#include "engine/core/scene.h"
#include "game/arenas/arena.h"

namespace bt {

class GameLogics;

// What moves in an arena: the controller's effect templates, the intro, the finger-driven
// camera and the arena's moving scenery (train, balloon, penguin, shuttle, moon, turning sky …).
void buildArenaPresentation(Scene& scene, GameLogics& logic, const Arena& arena);

}  // namespace bt
