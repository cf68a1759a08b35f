#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace bt {

float canvasScale(Vec2 screen) {
  return std::min(screen.x / Canvas::kReference.x, screen.y / Canvas::kReference.y);
}

std::optional<ScreenPlacement> screenPlacementOf(const Object& element, Vec2 screen) {
  const float s = canvasScale(screen);
  // Walk up to the canvas in reference pixels; y points up until the last step.
  Vec2 offset{};
  Vec2 scale{1, 1};
  float degrees = 0;
  Vec2 anchor{};
  Vec2 size{};
  if (auto* rect = element.get<UiRect>()) {
    if (rect->stretch && element.parent() && element.parent()->get<Canvas>())
      return ScreenPlacement{{{0, 0}, screen}, element.transform().localEuler().z, {1, 1}};
    size = rect->size;
  }
  for (const Object* o = &element; o; o = o->parent()) {
    if (o->get<Canvas>()) {
      const Vec2 anchorPx{screen.x * 0.5f * (1 + anchor.x), screen.y * 0.5f * (1 - anchor.y)};
      const Vec2 c{anchorPx.x + offset.x * s, anchorPx.y - offset.y * s};
      const Vec2 half{size.x * scale.x * s * 0.5f, size.y * scale.y * s * 0.5f};
      return ScreenPlacement{{c - half, c + half}, degrees, scale};
    }
    const Vec3 p = o->transform().localPosition();
    const Vec3 k = o->transform().localScale();
    const float turn = o->transform().localEuler().z;
    Vec2 below{offset.x * k.x, offset.y * k.y};
    if (turn != 0) {
      const float cs = std::cos(turn * kDegToRad), sn = std::sin(turn * kDegToRad);
      below = {cs * below.x - sn * below.y, sn * below.x + cs * below.y};
    }
    offset = Vec2{p.x + below.x, p.y + below.y};
    scale = Vec2{scale.x * k.x, scale.y * k.y};
    degrees += turn;
    if (auto* rect = o->get<UiRect>(); rect && o->parent() && o->parent()->get<Canvas>())
      anchor = rect->anchor;
  }
  return std::nullopt;
}

std::optional<ScreenRect> screenRectOf(const Object& element, Vec2 screen) {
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
