#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace bt {

float canvasScale(Vec2 screen) {
  return std::min(screen.x / Canvas::kReference.x, screen.y / Canvas::kReference.y);
}

std::optional<ScreenRect> screenRectOf(const Object& element, Vec2 screen) {
  const float s = canvasScale(screen);
  // Walk up to the canvas, adding each level's offset and scale in reference pixels.
  Vec2 offset{};
  Vec2 scale{1, 1};
  Vec2 anchor{};
  Vec2 size{};
  if (auto* rect = element.get<UiRect>()) {
    if (rect->stretch && element.parent() && element.parent()->get<Canvas>())
      return ScreenRect{{0, 0}, screen};
    size = rect->size;
  }
  for (const Object* o = &element; o; o = o->parent()) {
    if (o->get<Canvas>()) {
      const Vec2 anchorPx{screen.x * 0.5f * (1 + anchor.x), screen.y * 0.5f * (1 - anchor.y)};
      const Vec2 c{anchorPx.x + offset.x * s, anchorPx.y - offset.y * s};
      const Vec2 half{size.x * scale.x * s * 0.5f, size.y * scale.y * s * 0.5f};
      return ScreenRect{c - half, c + half};
    }
    const Vec3 p = o->transform().localPosition();
    const Vec3 k = o->transform().localScale();
    offset = Vec2{p.x + offset.x * k.x, p.y + offset.y * k.y};
    scale = Vec2{scale.x * k.x, scale.y * k.y};
    if (auto* rect = o->get<UiRect>(); rect && o->parent() && o->parent()->get<Canvas>())
      anchor = rect->anchor;
  }
  return std::nullopt;
}

}  // namespace bt
