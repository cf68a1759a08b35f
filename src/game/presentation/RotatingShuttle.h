#pragma once
#include "engine/core/behaviour.h"

namespace bt {

class Object;

// A shuttle that spins about its own up axis and climbs along it each frame; once it is far
// enough out along world X the object carrying this behaviour goes.
class RotatingShuttle : public Behaviour {
 public:
  static constexpr float kGoneAtX = 20000;
  explicit RotatingShuttle(Object* shuttle) : shuttleRotating(shuttle) {}
  Handle<Object> shuttleRotating;
  float speed = 0.1f;
  float speedforward = 0.1f;

  void update() override;
};

}  // namespace bt
