/*
 * Keeps the scroll position in one number, the bar's value, and derives the places of the handle
 * and the cards from it. Each update first decides what a new press landed on, then lets a held
 * pointer change the value, and lastly lays out the cards, so a drag shows in the same frame.
 */
#include "engine/ui/scroll_strip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/widgets.h"

namespace bt {

namespace {
bool within(const Object* element, const Object& root) {
  for (const Object* o = element; o; o = o->parent())
    if (o == &root) return true;
  return false;
}
}  // namespace

void Scrollbar::setValue(float v) {
  // Clamping would let NaN through and put the handle at no real place.
  value_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
  auto* track = object().get<UiRect>();
  if (!handle || !track) return;
  const auto* knob = handle->get<UiRect>();
  // The handle's width is taken off so that it stays inside the track: 600 wide with a 100 handle,
  // it moves from -250 to 250.
  const float travel = track->size.x - (knob ? knob->size.x : 0);
  Vec3 p = handle->transform().localPosition();
  p.x = (value_ - 0.5f) * travel;
  handle->transform().setLocalPosition(p);
}

void ScrollStrip::update() {
  if (!content || !scrollbar) return;
  Input& in = engine().input();
  if (in.pointerDownRaw()) {
    // Only a press that lands on the strip or its bar moves it: not one on a panel lying over it.
    const Object* top = UiInput::elementAt(engine(), in.pointerPosition());
    onBar_ = within(top, scrollbar->object());
    tracking_ = onBar_ || within(top, object());
    dragging_ = false;
    start_ = in.pointerPosition();
    // The drag is measured from this value and the press point, so rounding does not build up from
    // frame to frame.
    startValue_ = scrollbar->value();
  }
  if (tracking_ && in.pointerHeld()) follow(in.pointerPosition());
  if (!in.pointerHeld()) tracking_ = dragging_ = false;
  layout();
}

void ScrollStrip::follow(Vec2 pointer) {
  const float toReference = 1 / canvasScale(engine().screenFrame());
  if (onBar_) {
    const auto bar = screenRectOf(scrollbar->object(), engine().screenFrame());
    const float width = bar->max.x - bar->min.x;
    if (width > 0) scrollbar->setValue((pointer.x - bar->min.x) / width);
    return;
  }
  const float dx = (pointer.x - start_.x) * toReference;
  // The threshold counts only until the drag begins; after that the finger may come back to its
  // start.
  if (!dragging_ && std::fabs(dx) < kDragThreshold) return;
  if (!dragging_) {
    dragging_ = true;
    // The press turned into a drag: the card's button under it must not click on release.
    if (Button* pressed = UiInput::buttonAt(engine(), start_)) pressed->release(false);
  }
  const auto cards = content->children().size();
  // A single card counts as one spacing to avoid dividing by zero. With four cards 600 apart, 600
  // to the left adds 600 / 1800, one card.
  const float length = static_cast<float>(cards > 1 ? cards - 1 : 1) * spacing;
  scrollbar->setValue(startValue_ - dx / length);
}

void ScrollStrip::layout() {
  const auto cards = content->children();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Vec3 p = cards[i]->transform().localPosition();
    p.x = static_cast<float>(i) * spacing;
    cards[i]->transform().setLocalPosition(p);
  }
  // Here a single card gives length 0, so it stays centred whatever the value.
  const float length = static_cast<float>(cards.size() > 1 ? cards.size() - 1 : 0) * spacing;
  Vec3 p = content->transform().localPosition();
  p.x = -scrollbar->value() * length;
  content->transform().setLocalPosition(p);
}

}  // namespace bt
