#pragma once
#include <array>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace bt {

// Turns the camera it sits on by one finger's motion between fixed steps; a second finger holds
// it still.
class TouchCamera : public Behaviour {
 public:
  // Only the first entry is filled: the finger's position at the previous step.
  std::array<std::optional<Vec2>, 2> oldTouchPositions{};

  void fixedUpdate() override;
};

}  // namespace bt
