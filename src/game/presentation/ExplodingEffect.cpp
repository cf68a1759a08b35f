/*
 * Counts down in game time, then lets a pointer press spawn the effect at the object's place.
 */
#include "game/presentation/ExplodingEffect.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

std::span<const Operation> ExplodingEffect::operations() const {
  static constexpr Operation kOps[] = {
      op<&ExplodingEffect::Explode>("Explode"),
      op<&ExplodingEffect::Armed>("Armed"),
  };
  return kOps;
}

void ExplodingEffect::start() { countdown = delay; }

void ExplodingEffect::update() {
  countdown -= engine().time().deltaTime();
  if (countdown <= 0 && !hasExploded && engine().input().pointerDown()) Explode();
}

// Ignores both countdown and hasExploded, yet a burst from here still sets the flag and so rules
// out a later one from update().
void ExplodingEffect::Armed() {
  if (engine().input().pointerDown()) Explode();
}

void ExplodingEffect::Explode() {
  const Transform& t = object().transform();
  if (explosionEffect) engine().spawn(explosionEffect, t.worldPosition(), t.localEuler());
  hasExploded = true;
}

}  // namespace bt
