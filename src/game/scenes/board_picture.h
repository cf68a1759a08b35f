#pragma once
#include "engine/core/object.h"

namespace bt {

// A little board with a winning diagonal of crosses, centred at (0, y) on its parent: the art of
// the house adverts and of the loading screen.
void boardPicture(Object& parent, float y);

}  // namespace bt
