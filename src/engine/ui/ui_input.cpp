#include "engine/ui/ui_input.h"

#include "engine/core/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace bt {

Button* UiInput::buttonAt(Engine& engine, Vec2 pixel) {
  Button* best = nullptr;
  int bestOrder = 0;
  // Later objects draw over earlier ones, so the last hit in walk order within the highest
  // canvas is the one on top.
  engine.forEachObject([&](Object& o) {
    auto* button = o.get<Button>();
    if (!button || !button->clickable()) return;
    const auto rect = screenRectOf(o, engine.screenSize());
    if (!rect || !rect->contains(pixel)) return;
    const Object* root = &o;
    while (root->parent()) root = root->parent();
    const auto* canvas = root->get<Canvas>();
    const int order = canvas ? canvas->sortOrder : 0;
    if (!best || order >= bestOrder) {
      best = button;
      bestOrder = order;
    }
  });
  return best;
}

void UiInput::beforeUpdate(Engine& engine) {
  Input& in = engine.input();
  if (in.pointerDownRaw()) {
    pressed_ = buttonAt(engine, in.pointerPosition());
    if (pressed_) {
      pressed_->press();
      in.takePointer();
    }
  }
  if (in.pointerUp() && pressed_) {
    Button* b = pressed_;
    pressed_ = nullptr;
    b->release(buttonAt(engine, in.pointerPosition()) == b);
  }
}

void UiInput::objectDestroyed(Object& o) {
  if (pressed_ && &pressed_->object() == &o) pressed_ = nullptr;
}

}  // namespace bt
