#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// Switches the scene's cross-fade on when the scene starts, so the screen fades in.
class ActiveCrossFade : public Behaviour {
 public:
  void start() override;

  // Scene content.
  Handle<Object> faded;
};

}  // namespace bt
