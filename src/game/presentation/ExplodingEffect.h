#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/object_template.h"

namespace bt {

// An object that bursts into an effect at the first tap once it has been around for `delay`
// seconds, and only once. `Armed` is for a control to bind: it bursts on every tap it sees.
class ExplodingEffect : public Behaviour {
 public:
  float delay = 5;
  Template explosionEffect;
  float countdown = 0;
  bool hasExploded = false;

  void start() override;
  void update() override;
  std::span<const Operation> operations() const override;

  void Explode();
  void Armed();
};

}  // namespace bt
