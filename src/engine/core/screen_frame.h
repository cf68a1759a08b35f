#pragma once
#include "engine/core/math.h"

namespace bt {

// Bands along the window's edges, in window pixels, that a notch, a camera cut-out, rounded
// corners or a home indicator take: the picture goes under them, controls and text do not.
struct SafeInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
  friend constexpr bool operator==(SafeInsets, SafeInsets) = default;
};

// The window as the overlay is laid out on: its size and its safe insets.
struct ScreenFrame {
  // Not explicit: a bare size is a window with no insets, as on a desktop.
  ScreenFrame(Vec2 size = {}, SafeInsets safe = {}) : size(size), safe(safe) {}
  Vec2 size;
  SafeInsets safe;
};

}  // namespace bt
