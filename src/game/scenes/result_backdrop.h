#pragma once
#include "engine/core/object.h"
#include "game/arenas/arena.h"

namespace bt {

// The arena's scenery behind a result screen: its sky from top to bottom, then the few flat
// shapes of its backdrop (sun and hills, moon and tombstones, mesas, snowy peaks, planets),
// coloured from the arena's own palette. Nothing of it takes the pointer.
void buildResultBackdrop(Object& canvas, const Arena& arena);

}  // namespace bt
