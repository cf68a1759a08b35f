#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/frame_system.h"
#include "engine/core/math.h"

namespace bt {

// A simple rigid body that moves its object's local position: forces added during a fixed step
// act over that step, impulses change the velocity at once, drag bleeds speed off.
class Body final : public Behaviour {
 public:
  explicit Body(float mass = 1, float drag = 0) : mass(mass), drag(drag) {}

  float mass;
  float drag;  // share of the velocity lost per second
  Vec3 velocity{};

  void addForce(Vec3 force) { force_ = force_ + force; }
  void addImpulse(Vec3 impulse) { impulse_ = impulse_ + impulse; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Bodies;
  void integrate(float dt);
  Vec3 force_{};
  Vec3 impulse_{};
};

// Integrates every live body once per fixed step, after the behaviours' own fixed steps have
// added their forces. With no body alive it does nothing.
class Bodies : public FrameSystem {
 public:
  void track(Body& b);
  void untrack(Body& b);
  std::size_t alive() const { return bodies_.size(); }

  void advance(EngineAccess&) override {}
  void fixedStep(EngineAccess& engine) override;

 private:
  std::vector<Body*> bodies_;
};

}  // namespace bt
