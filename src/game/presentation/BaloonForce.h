#pragma once
#include "engine/core/behaviour.h"

namespace bt {

class Body;

// A balloon pushed up and sideways each fixed step; it stops drifting sideways for good once it
// has been 200 units out, and is gone at a height of 200.
class BaloonForce : public Behaviour {
 public:
  static constexpr float kLimit = 200;
  float upForce = 0.01f;
  float lateralForce = 0.01f;
  Handle<Body> baloon;
  float altitude = 0;
  float longitude = 0;

  void start() override;
  void fixedUpdate() override;
};

}  // namespace bt
