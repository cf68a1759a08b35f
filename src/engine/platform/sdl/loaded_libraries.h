#pragma once

namespace bt {

// Keeps every shared library loaded at this moment in the process until it exits. The GL driver
// is opened by SDL and closed again at shut-down, before the leak check at exit looks at the
// blocks it still holds; with the driver gone those blocks have no owner the check can name.
void keepLoadedLibrariesToExit();

}  // namespace bt
