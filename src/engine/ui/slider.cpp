/*
 * Keeps a slider's value within its limits and mirrors it in the fill image and the handle.
 */
#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace bt {

void Slider::setValue(float v) {
  // The limits may be given in either order, while clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  const float clamped = std::clamp(v, lo, hi);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even for an unchanged value, so newly attached parts are brought into line.
  show();
  if (!changed) return;
  for (const auto& listener : listeners_) listener(value_);
}

float Slider::fraction() const {
  const float span = maxValue - minValue;
  return span == 0 ? 0 : (value_ - minValue) / span;
}

bool Slider::draggable() const {
  return interactable && enabled() && object().activeInHierarchy() && !object().destroyed();
}

void Slider::show() {
  const float f = fraction();
  if (fill)
    if (auto* image = fill->get<Image>()) image->fillAmount = f;
  if (handle) {
    const auto* rect = object().get<UiRect>();
    const float width = rect ? rect->size.x : 0;
    // On a 400 wide slider the handle's centre runs from -200 to 200.
    handle->transform().setLocalAxis(0, (f - 0.5f) * width);
  }
}

}  // namespace bt
