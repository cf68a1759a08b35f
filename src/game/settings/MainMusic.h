#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// Keeps the menu music playing across scenes. Re-opening the menu brings a second copy, which
// finds the first one already tagged "music" and removes itself before it makes a sound.
class MainMusic : public Behaviour {
 public:
  void awake() override;
};

}  // namespace bt
