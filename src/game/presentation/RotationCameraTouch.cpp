#include "game/presentation/RotationCameraTouch.h"

#include <algorithm>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void RotationCameraTouch::start() {
  if (!cam) return;
  origRot = cam->transform().localEuler();
  // The angles are set from rotY (pitch) and rotX (yaw) a quarter at a time; starting from the
  // camera's own angles that way keeps the first drag from throwing the camera somewhere else.
  rotX = std::clamp(origRot.y / kAngleScale, -kLimit, kLimit);
  rotY = std::clamp(origRot.x / kAngleScale, -kLimit, kLimit);
}

// Touches begin and end between fixed steps too; read every frame, none is missed.
void RotationCameraTouch::update() {
  const auto& touches = engine().input().touches();
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) initTouch = t;
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    // With a finger still down the drag goes on from where that finger is, not from a corner.
    const auto held = std::find_if(touches.begin(), touches.end(), [](const Touch& o) {
      return o.phase != TouchPhase::Ended && o.phase != TouchPhase::Canceled;
    });
    initTouch = held != touches.end() ? *held : Touch{0, {}, {}, TouchPhase::Began};
  }
}

void RotationCameraTouch::fixedUpdate() {
  if (!cam) return;
  const float s = rotSpeed * dir;
  const float t = engine().time().deltaTime();
  for (const Touch& touch : engine().input().touches()) {
    if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Stationary) continue;
    rotX -= (initTouch.position.x - touch.position.x) * t * s;
    rotY += (initTouch.position.y - touch.position.y) * t * s;
    rotX = std::clamp(rotX, -kLimit, kLimit);
    rotY = std::clamp(rotY, -kLimit, kLimit);
    cam->transform().setLocalEuler({rotY * kAngleScale, rotX * kAngleScale, 0});
  }
}

}  // namespace bt
