#pragma once
#include "engine/ui/builders.h"

namespace bt {

// The red square in the top-left corner that leads back, answering the back key too; it shows a
// drawn arrow rather than a "<", which is a small glyph in a bold face.
Button& buildBackButton(Object& canvas);

}  // namespace bt
