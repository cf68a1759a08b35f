#pragma once
#include "engine/core/scene.h"
#include "game/arenas/arena.h"

namespace bt {

// The sun, ground, sky, the base under the board, the fence "Palings" and the arena's static
// props, all behind or beside the board so none stands between the camera and a cell. As roots of
// the scene, or all under `under` (the chooser's picture of the arena).
void buildScenery(Scene& scene, const Arena& arena, Object* under = nullptr);

}  // namespace bt
