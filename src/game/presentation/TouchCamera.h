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

 private:
  // The finger the stored position belongs to: when another finger becomes the first one (the
  // first lifts while a second stays), the drag starts over instead of jumping by the gap.
  int finger_ = -1;
};

}  // namespace bt
