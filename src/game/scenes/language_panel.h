#pragma once
#include "engine/ui/builders.h"

namespace bt {

class LanguageChooser;

// The settings' language control: a button naming the language in use, at `at` in `parent`,
// that opens the chooser's panel of languages over `canvas`. The panel is built here too, so it
// lies over everything built before it.
Button& buildLanguageChooser(Object& parent, Object& canvas, ui::ElementSpec at,
                             LanguageChooser& chooser);

}  // namespace bt
