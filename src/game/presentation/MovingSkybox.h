#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// Turns the sky of its own object with the game clock, unless motion is reduced.
class MovingSkybox : public Behaviour {
 public:
  float speedMultiplier = 2;  // degrees per second of game time

  void update() override;
};

}  // namespace bt
