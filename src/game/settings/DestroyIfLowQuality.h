#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// Removes a decoration at the lowest quality level, for the rest of its scene.
class DestroyIfLowQuality : public Behaviour {
 public:
  void update() override;

  int currentQuality = 0;
  Handle<Object> anim;
};

}  // namespace bt
