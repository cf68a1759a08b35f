/*
 * Spins and lifts the target by fixed amounts per frame, not scaled by frame time, and destroys
 * its own object once the target's world X reaches the limit.
 */
#include "game/presentation/RotatingShuttle.h"

#include "engine/anim/motion.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void RotatingShuttle::update() {
  if (!shuttleRotating) return;
  Transform& t = shuttleRotating->transform();
  turnLocal(t, {0, -speed, 0});
  moveAlongOwnAxes(t, {0, speedforward * 0.25f, 0});
  if (t.worldPosition().x >= kGoneAtX) engine().destroy(object());
}

}  // namespace bt
