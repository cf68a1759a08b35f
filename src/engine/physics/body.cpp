/*
 * Steps bodies with semi-implicit Euler: velocity changes first, and the new velocity then moves
 * the object.
 */
#include "engine/physics/body.h"

#include <algorithm>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void Body::onEnable() { engine().bodies().track(*this); }
void Body::onDisable() { engine().bodies().untrack(*this); }

void Body::integrate(float dt) {
  // A massless body would fly off to infinity; it is treated as very light instead.
  const float inverseMass = 1.0f / std::max(mass, 1e-6f);
  velocity = velocity + impulse_ * inverseMass + force_ * (inverseMass * dt);
  // With drag 2 and dt 0.02 the velocity is scaled by 0.96; the floor at 0 keeps a large drag from
  // reversing it.
  velocity = velocity * std::max(0.0f, 1 - drag * dt);
  Transform& t = object().transform();
  t.setLocalPosition(t.localPosition() + velocity * dt);
  // Left standing, both sums would push again next step.
  force_ = impulse_ = {};
}

void Bodies::track(Body& b) {
  // A body listed twice would be integrated twice a step.
  if (std::find(bodies_.begin(), bodies_.end(), &b) == bodies_.end()) bodies_.push_back(&b);
}

void Bodies::untrack(Body& b) { std::erase(bodies_, &b); }

void Bodies::fixedStep(EngineAccess& engine) {
  const float dt = engine.time().fixedDeltaTime();
  for (Body* b : bodies_) b->integrate(dt);
}

}  // namespace bt
