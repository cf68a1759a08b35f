#pragma once
#include "engine/core/behaviour.h"

namespace bt {

class Body;

// A body pushed along its own forward direction every fixed step.
class PaiaMobile : public Behaviour {
 public:
  float thrust = 1;
  Handle<Body> rb;

  void start() override;
  void fixedUpdate() override;
};

}  // namespace bt
