#pragma once
#include <optional>

#include "engine/core/math.h"

namespace bt {

class Object;

struct ScreenRect {
  Vec2 min;  // top left, pixels
  Vec2 max;  // bottom right
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
};

// Reference pixels to screen pixels: the whole 1080 × 1920 reference fits the screen.
float canvasScale(Vec2 screen);
// Where a UI element sits on the screen; empty when it is not under a canvas.
std::optional<ScreenRect> screenRectOf(const Object& element, Vec2 screen);

}  // namespace bt
