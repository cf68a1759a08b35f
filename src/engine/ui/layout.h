#pragma once
#include <optional>

#include "engine/core/math.h"

namespace bt {

class Object;

struct ScreenRect {
  Vec2 min;  // top left, pixels
  Vec2 max;  // bottom right
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Vec2 center() const { return (min + max) * 0.5f; }
};

// Where a UI element is drawn: its rectangle before it turns, its turn about its centre in
// degrees (anticlockwise on the canvas), and the scale it takes from every level down to it,
// which sizes its text.
struct ScreenPlacement {
  ScreenRect rect;
  float degrees = 0;
  Vec2 scale{1, 1};
};

// Reference pixels to screen pixels: the whole 1080 × 1920 reference fits the screen.
float canvasScale(Vec2 screen);
// Each level's offset, scale and turn carry the levels below it, so a label turns and shrinks
// with its button. Empty when the element is not under a canvas.
std::optional<ScreenPlacement> screenPlacementOf(const Object& element, Vec2 screen);
std::optional<ScreenRect> screenRectOf(const Object& element, Vec2 screen);
// The element's own opacity times that of every level above it.
float opacityOf(const Object& element);

}  // namespace bt
