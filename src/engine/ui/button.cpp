#include <cstddef>
#include <functional>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/services/audio.h"
#include "engine/ui/widgets.h"

namespace bt {

void Button::bind(Behaviour& target, std::string_view operation) {
  const Operation* o = target.findOperation(operation);
  if (!o)
    throw std::logic_error("button " + object().name() + " is bound to unknown operation " +
                           std::string(operation));
  bindings_.push_back({BehaviourHandle(target), o});
}

bool Button::clickable() const {
  return interactable && enabled() && object().activeInHierarchy() && !object().destroyed();
}

void Button::click() {
  if (!clickable()) return;
  press();
  release(true);
}

void Button::press() {
  if (clickable()) pressed_ = true;
}

void Button::release(bool inside) {
  const bool fire = pressed_ && inside && clickable();
  pressed_ = false;
  if (!fire) return;
  // A binding may load a scene or destroy this button's object; both wait for the end of the
  // frame. One may also bind or add to this button, which moves the lists: the click runs what
  // was there when it fired, by position, and each call from its own copy.
  const std::size_t bound = bindings_.size();
  const std::size_t acting = actions_.size();
  for (std::size_t i = 0; i < bound; ++i) {
    const Binding b = bindings_[i];
    if (Behaviour* target = b.target.get(); target && !target->object().destroyed())
      b.op->run(*target);
  }
  for (std::size_t i = 0; i < acting; ++i) {
    const std::function<void()> action = actions_[i];
    action();
  }
  // After what the press did, so a control that switches the sound on is heard and one that
  // switches it off is not. While the sound is off a click is dropped, not held to sound later.
  const std::string& click = engine().controlClick();
  if (!clicks || click.empty() || !engine().hasAudio()) return;
  AudioService& audio = engine().audio();
  if (!audio.paused()) audio.play(click, kClickVolume, false);
}

Button::State Button::state() const {
  if (!interactable) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  if (selected_) return State::Selected;
  return State::Normal;
}

Color Button::tint() const {
  const Color base = [&] {
    switch (state()) {
      case State::Disabled:
        return colors.disabled;
      case State::Pressed:
        return colors.pressed;
      case State::Highlighted:
        return colors.highlighted;
      case State::Selected:
        return colors.selected;
      case State::Normal:
        break;
    }
    return colors.normal;
  }();
  const float m = colors.multiplier;
  return {base.r * m, base.g * m, base.b * m, base.a};
}

}  // namespace bt
