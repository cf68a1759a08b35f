/*
 * Both hooks run for every kind, but the kind's row lets just one of them turn the target.
 */
#include "game/presentation/Rotating.h"

#include "engine/anim/motion.h"
#include "engine/core/object.h"

namespace bt {

void Rotating::turn() {
  if (target) turnLocal(target->transform(), row(kind_).perUnitSpeed * speed);
}

void Rotating::update() {
  if (!row(kind_).perFixedStep) turn();
}

void Rotating::fixedUpdate() {
  if (row(kind_).perFixedStep) turn();
}

}  // namespace bt
