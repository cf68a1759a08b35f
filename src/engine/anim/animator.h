#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace bt {

// Named triggers that start an object's animations. What a trigger plays is scene content,
// given as an action per trigger name; a trigger nobody listens for does nothing.
class Animator final : public Component {
 public:
  void onTrigger(std::string name, std::function<void()> action) {
    actions_.emplace_back(std::move(name), std::move(action));
  }
  void setTrigger(std::string_view name) {
    for (const auto& [trigger, action] : actions_)
      if (trigger == name) action();
  }

 private:
  std::vector<std::pair<std::string, std::function<void()>>> actions_;
};

}  // namespace bt
