#include "engine/ui/ui_input.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace bt {

namespace {

bool catchesPointer(const Object& o) {
  if (opacityOf(o) <= 0) return false;
  // A control catches the pointer even while it is disabled, so a press on it does not fall
  // through to what lies behind.
  if (o.get<Button>() || o.get<Slider>()) return true;
  const auto* image = o.get<Image>();
  return image && image->enabled() && image->catchesPointer;
}

int canvasOrder(const Object& o) {
  const Object* root = &o;
  while (root->parent()) root = root->parent();
  // Only a canvas on the topmost ancestor sets the order; without one the order is 0.
  const auto* canvas = root->get<Canvas>();
  return canvas ? canvas->sortOrder : 0;
}

// The control an element belongs to: itself or its nearest ancestor with a button or a slider,
// so that a press on a button's icon or check mark reaches the button.
Object* controlOf(Object* element) {
  for (Object* o = element; o && !o->get<Canvas>(); o = o->parent())
    if (o->get<Button>() || o->get<Slider>()) return o;
  return nullptr;
}

}  // namespace

Object* UiInput::elementAt(EngineAccess& access, Vec2 pixel) {
  const Engine& engine = Engine::of(access);
  Object* best = nullptr;
  int bestOrder = 0;
  // Later objects draw over earlier ones, so the last hit in walk order within the highest
  // canvas is the one on top.
  engine.forEachObject([&](Object& o) {
    if (!o.activeInHierarchy() || !catchesPointer(o)) return;
    const auto rect = screenRectOf(o, engine.screenFrame());
    if (!rect || !rect->contains(pixel)) return;
    const int order = canvasOrder(o);
    if (!best || order >= bestOrder) {
      best = &o;
      bestOrder = order;
    }
  });
  return best;
}

Button* UiInput::backControl(const Engine& engine) {
  Button* back = nullptr;
  int backOrder = 0;
  // As for the pointer: the last in walk order within the highest canvas is on top.
  engine.forEachObject([&](Object& o) {
    auto* b = o.get<Button>();
    if (!b || !b->backControl || !b->clickable()) return;
    const int order = canvasOrder(o);
    if (!back || order >= backOrder) {
      back = b;
      backOrder = order;
    }
  });
  return back;
}

Button* UiInput::buttonAt(EngineAccess& engine, Vec2 pixel) {
  Object* control = controlOf(elementAt(engine, pixel));
  auto* button = control ? control->get<Button>() : nullptr;
  return button && button->clickable() ? button : nullptr;
}

void UiInput::press(Engine& engine, Vec2 pixel) {
  Object* element = elementAt(engine, pixel);
  if (!element) return;
  // Taken before looking for a control, so a plain panel also keeps the press from the scene.
  engine.input().takePointer();
  Object* control = controlOf(element);
  if (!control) return;
  if (auto* button = control->get<Button>(); button && button->clickable()) {
    pressed_ = button;
    button->press();
  }
  if (auto* slider = control->get<Slider>(); slider && slider->draggable()) {
    dragged_ = slider;
    // The slider jumps to the pressed place at once, without waiting for movement.
    drag(engine, pixel);
  }
}

void UiInput::drag(Engine& engine, Vec2 pixel) {
  if (!dragged_->draggable()) return;
  const auto rect = screenRectOf(dragged_->object(), engine.screenFrame());
  if (!rect) return;
  const float width = rect->max.x - rect->min.x;
  // On a slider from 200 to 600, pixel 300 gives 0.25; a pointer past either end holds that end's
  // value.
  if (width > 0) dragged_->setFraction(std::clamp((pixel.x - rect->min.x) / width, 0.0f, 1.0f));
}

void UiInput::beforeUpdate(EngineAccess& access) {
  Engine& engine = Engine::of(access);
  Input& in = engine.input();
  const Vec2 pixel = in.pointerPosition();
  if (in.pointerDownRaw()) {
    pressed_ = nullptr;
    dragged_ = nullptr;
    press(engine, pixel);
  } else if (dragged_ && (in.pointerHeld() || in.pointerUp())) {
    drag(engine, pixel);
  }
  if (in.pointerUp()) {
    dragged_ = nullptr;
    if (Button* b = std::exchange(pressed_, nullptr)) b->release(buttonAt(engine, pixel) == b);
  }
  if (in.backPressed())
    if (Button* back = backControl(engine)) back->click();
}

void UiInput::objectDestroyed(Object& o) {
  if (pressed_ && &pressed_->object() == &o) pressed_ = nullptr;
  if (dragged_ && &dragged_->object() == &o) dragged_ = nullptr;
}

}  // namespace bt
