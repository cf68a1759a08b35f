/*
 * Advances the train by speed times frame time, making its pace independent of frame rate, then
 * tests its world X.
 */
#include "game/presentation/MovimentoTreno.h"

#include "engine/anim/motion.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void MovimentoTreno::update() {
  if (!treno) return;
  Transform& t = treno->transform();
  moveAlongOwnAxes(t, {0, 0, speed * engine().time().deltaTime()});
  if (t.worldPosition().x >= kGoneAtX) engine().destroy(object());
}

}  // namespace bt
