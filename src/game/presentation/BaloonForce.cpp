/*
 * Pushes along the balloon's own axes, so tilting it turns both forces; the limits are tested on
 * its local position.
 */
#include "game/presentation/BaloonForce.h"

#include "engine/anim/motion.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"

namespace bt {

void BaloonForce::start() { baloon = object().get<Body>(); }

void BaloonForce::fixedUpdate() {
  if (!baloon) return;
  Transform& t = baloon->object().transform();
  altitude = t.localPosition().y;
  longitude = t.localPosition().x;
  baloon->addForce(ownAxis(t, 1) * upForce);
  // Zeroing the field itself makes the stop last, even if x falls below the limit again.
  if (longitude >= kLimit) lateralForce = 0;
  baloon->addForce(ownAxis(t, 0) * (lateralForce * 0.5f));
  if (altitude >= kLimit) engine().destroy(baloon->object());
}

}  // namespace bt
