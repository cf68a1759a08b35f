/*
 * Turns an element's place in the object tree into a rectangle in window pixels. The window is
 * first cut down to a layout area, from which the scale and the row spread follow. The placement
 * then climbs from the element to its canvas in reference pixels and converts to screen pixels
 * only there. Nothing is kept between calls, so a resized window takes effect at the next call.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace bt {

ScreenRect layoutArea(const ScreenFrame& screen) {
  const SafeInsets& in = screen.safe;
  ScreenRect area{{in.left, in.top}, {screen.size.x - in.right, screen.size.y - in.bottom}};
  // Insets larger than the window leave a point, not a rectangle turned inside out.
  area.max = {std::max(area.min.x, area.max.x), std::max(area.min.y, area.max.y)};
  const float width = area.max.x - area.min.x;
  const float widest = (area.max.y - area.min.y) * kWidestLayout;
  // A 1920 × 1080 window without insets allows a width of 810, so the area runs from x = 555 to
  // 1365.
  if (width > widest) {
    area.min.x += (width - widest) * 0.5f;
    area.max.x = area.min.x + widest;
  }
  return area;
}

float canvasScale(const ScreenFrame& screen) {
  const ScreenRect area = layoutArea(screen);
  return std::min((area.max.x - area.min.x) / Canvas::kReference.x,
                  (area.max.y - area.min.y) / Canvas::kReference.y);
}

// On a 1080 × 2400 window the scale is 1 and the spread 2400 / 1920 = 1.25. Where the height
// limits the scale, the result is 1.
float rowSpread(const ScreenFrame& screen) {
  const float s = canvasScale(screen);
  // An area without width or height has scale 0, which must not reach the division below.
  if (s <= 0) return 1;
  const ScreenRect area = layoutArea(screen);
  const float height = (area.max.y - area.min.y) / s;
  return std::clamp(height / Canvas::kReference.y, 1.0f, kMostSpread);
}

namespace {

bool spreadsRows(const Object* o) {
  if (!o) return false;
  if (const auto* canvas = o->get<Canvas>()) return canvas->spreadRows;
  const auto* rect = o->get<UiRect>();
  return rect && rect->spreadRows;
}

// A row held to the top or bottom already moves with that edge, so spreading its offset too would
// move it twice.
bool anchoredToAnEdge(const Object& o) {
  const auto* rect = o.get<UiRect>();
  return rect && rect->anchor.y != 0;
}

}  // namespace

std::optional<ScreenPlacement> screenPlacementOf(const Object& element, const ScreenFrame& screen) {
  const ScreenRect area = layoutArea(screen);
  const float s = canvasScale(screen);
  const float spread = rowSpread(screen);
  // Walk up to the canvas in reference pixels; y points up until the last step.
  Vec2 offset{};
  Vec2 scale{1, 1};
  float degrees = 0;
  Vec2 anchor{};
  bool windowSides = false;
  Vec2 size{};
  if (auto* rect = element.get<UiRect>()) {
    if (rect->stretch && element.parent() && element.parent()->get<Canvas>())
      return ScreenPlacement{{{0, 0}, screen.size}, element.transform().localEuler().z, {1, 1}};
    size = rect->size;
    if (rect->growsWithRows) size.y *= spread;
  }
  for (const Object* o = &element; o; o = o->parent()) {
    // Tested before the level's transform is applied, so the canvas's own position, scale and turn
    // never count.
    if (o->get<Canvas>()) {
      ScreenRect sides = area;
      // Only the sides that the anchor is measured from widen; the scale still comes from the
      // narrowed area.
      if (windowSides) {
        sides.min.x = std::min(area.min.x, screen.safe.left);
        sides.max.x = std::max(area.max.x, screen.size.x - screen.safe.right);
      }
      const Vec2 extent = sides.max - sides.min;
      // Anchors run from -1 to 1 with 0 in the middle. The minus sign flips y: anchor.y = 1 gives
      // sides.min.y, the top.
      const Vec2 anchorPx{sides.min.x + extent.x * 0.5f * (1 + anchor.x),
                          sides.min.y + extent.y * 0.5f * (1 - anchor.y)};
      const Vec2 c{anchorPx.x + offset.x * s, anchorPx.y - offset.y * s};
      const Vec2 half{size.x * scale.x * s * 0.5f, size.y * scale.y * s * 0.5f};
      return ScreenPlacement{{c - half, c + half}, degrees, scale};
    }
    Vec3 p = o->transform().localPosition();
    if (spreadsRows(o->parent()) && !anchoredToAnEdge(*o)) p.y *= spread;
    const Vec3 k = o->transform().localScale();
    const float turn = o->transform().localEuler().z;
    // Scale, then turn, then this level's own position: another order would turn or stretch the
    // position itself.
    Vec2 below{offset.x * k.x, offset.y * k.y};
    if (turn != 0) {
      const float cs = std::cos(turn * kDegToRad), sn = std::sin(turn * kDegToRad);
      below = {cs * below.x - sn * below.y, sn * below.x + cs * below.y};
    }
    offset = Vec2{p.x + below.x, p.y + below.y};
    scale = Vec2{scale.x * k.x, scale.y * k.y};
    degrees += turn;
    // Only the level directly under the canvas sets the anchor; deeper levels are placed relative
    // to their parent.
    if (auto* rect = o->get<UiRect>(); rect && o->parent() && o->parent()->get<Canvas>()) {
      anchor = rect->anchor;
      windowSides = rect->windowSides;
    }
  }
  return std::nullopt;
}

std::optional<ScreenRect> screenRectOf(const Object& element, const ScreenFrame& screen) {
  const auto placement = screenPlacementOf(element, screen);
  if (!placement) return std::nullopt;
  return placement->rect;
}

float opacityOf(const Object& element) {
  float opacity = 1;
  for (const Object* o = &element; o; o = o->parent())
    if (const auto* rect = o->get<UiRect>()) opacity *= rect->opacity;
  return opacity;
}

}  // namespace bt
