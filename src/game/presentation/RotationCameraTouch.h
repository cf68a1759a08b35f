#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/input.h"
#include "engine/core/math.h"

namespace bt {

class Object;

// Turns a camera by how far the finger is from where it came down, within ±16.25° about each
// axis; held away, the finger keeps the camera turning until the limit.
class RotationCameraTouch : public Behaviour {
 public:
  static constexpr float kLimit = 65;  // of rotX and rotY
  static constexpr float kAngleScale = 0.25f;

  Touch initTouch{0, {}, {}, TouchPhase::Began};
  Handle<Object> cam;
  float rotX = 0;
  float rotY = 0;
  Vec3 origRot{};
  float rotSpeed = 0.5f;
  float dir = -1;

  void start() override;
  void update() override;
  void fixedUpdate() override;
};

}  // namespace bt
