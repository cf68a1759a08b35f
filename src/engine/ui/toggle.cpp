#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace bt {

void Toggle::setOn(bool on) {
  const bool changed = on != on_;
  on_ = on;
  if (on && group != 0 && object().parent()) {
    for (const auto& sibling : object().parent()->children()) {
      auto* other = sibling->get<Toggle>();
      if (other && other != this && other->group == group) other->setOn(false);
    }
  }
  show();
  if (!changed) return;
  for (const auto& listener : listeners_) listener(on_);
}

void Toggle::show() {
  if (graphic) graphic->setActive(on_);
  if (auto* button = object().get<Button>()) button->setSelected(on_);
}

}  // namespace bt
