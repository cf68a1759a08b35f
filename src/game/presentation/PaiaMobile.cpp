/*
 * Looks the body up once at start, then pushes it along its own Z axis, scaled by thrust, each
 * fixed step.
 */
#include "game/presentation/PaiaMobile.h"

#include "engine/anim/motion.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"

namespace bt {

void PaiaMobile::start() { rb = object().get<Body>(); }

void PaiaMobile::fixedUpdate() {
  if (rb) rb->addForce(ownAxis(object().transform(), 2) * thrust);
}

}  // namespace bt
