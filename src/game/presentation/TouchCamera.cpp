/*
 * Turns one finger's travel between fixed steps into a local rotation of its own object. The first
 * step of a touch only records the position; later steps turn by the difference and store the new
 * one.
 */
#include "game/presentation/TouchCamera.h"

#include "engine/anim/motion.h"
#include "engine/core/camera.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void TouchCamera::fixedUpdate() {
  const auto& touches = engine().input().touches();
  if (touches.empty()) {
    oldTouchPositions = {};
    return;
  }
  if (touches.size() > 1) return;
  const Vec2 p = touches.front().position;
  if (!oldTouchPositions[0] || oldTouchPositions[1] || touches.front().id != finger_) {
    finger_ = touches.front().id;
    oldTouchPositions[0] = p;
    oldTouchPositions[1].reset();
    return;
  }
  const Camera* camera = object().get<Camera>();
  const float height = engine().screenSize().y;
  if (camera && height > 0) {
    // Scales pixels by the view's height: with an orthographic size of 5 on a screen 1000 high, a
    // drag of 100 gives 1.
    const Vec2 a = (p - *oldTouchPositions[0]) * (camera->orthographicSize / height * 2);
    turnLocal(object().transform(), {a.x, a.y, 0});
  }
  oldTouchPositions[0] = p;
}

}  // namespace bt
