#pragma once

namespace bt {

// How much the picture may move by itself. Some players get dizzy or lose their place when the
// whole view shakes, turns or flashes; with `reduced` on, those effects hold still. Nothing of the
// play changes with it: every timing, the slow motion and every log line stay the same.
struct MotionSettings {
  bool reduced = false;
};

}  // namespace bt
