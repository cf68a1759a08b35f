#include <cstddef>
#include <functional>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace bt {

void Toggle::setOn(bool on) {
  const bool changed = on != on_;
  on_ = on;
  // A listener told of a switch may add to the parent's children or to its own toggle's
  // listeners, which moves those lists: they go by position, the children taking what was added
  // along, the listeners only those there when the state changed.
  if (Object* parent = object().parent(); on && group != 0 && parent) {
    for (std::size_t i = 0; i < parent->children().size(); ++i) {
      auto* other = parent->children()[i]->get<Toggle>();
      if (other && other != this && other->group == group) other->setOn(false);
    }
  }
  show();
  if (!changed) return;
  const std::size_t listening = listeners_.size();
  for (std::size_t i = 0; i < listening; ++i) {
    const std::function<void(bool)> listener = listeners_[i];
    listener(on_);
  }
}

void Toggle::show() {
  if (graphic) graphic->setActive(on_);
  if (auto* button = object().get<Button>()) button->setSelected(on_);
}

}  // namespace bt
