#pragma once
#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace bt {

// A switched-off copy of an arena's scenery and board, mid-match, with a camera and a Snapshot
// that asks for its picture at `size` reference pixels: what the chooser's card shows.
Object& buildArenaPicture(Scene& scene, int arena, Vec2 size);

}  // namespace bt
