#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/core/screen_frame.h"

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

// The widest shape the overlay spreads to, width over height: a tablet's 3:4. A wider window
// (a desktop's landscape) holds a portrait column of this shape in its middle, so the corners'
// controls stay beside the screen's content instead of far out at the window's edges.
inline constexpr float kWidestLayout = 3.0f / 4.0f;

// Where the overlay's anchors lie: the window less its safe insets, narrowed to kWidestLayout.
ScreenRect layoutArea(const ScreenFrame& screen);
// Reference pixels to screen pixels: the whole 1080 × 1920 reference fits the layout area.
float canvasScale(const ScreenFrame& screen);
// How far apart spreading rows move on this screen: the layout area's height over the
// reference's, from 1 up to kMostSpread.
inline constexpr float kMostSpread = 1.3f;
float rowSpread(const ScreenFrame& screen);
// Each level's offset, scale and turn carry the levels below it, so a label turns and shrinks
// with its button. Empty when the element is not under a canvas. A stretched background covers
// the whole window, insets and all.
std::optional<ScreenPlacement> screenPlacementOf(const Object& element, const ScreenFrame& screen);
std::optional<ScreenRect> screenRectOf(const Object& element, const ScreenFrame& screen);
// The element's own opacity times that of every level above it.
float opacityOf(const Object& element);

}  // namespace bt
