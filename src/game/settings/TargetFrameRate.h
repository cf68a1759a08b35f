#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// Holds a fixed frame-rate cap with vertical sync off, for screens that need no more.
class TargetFrameRate : public Behaviour {
 public:
  void start() override;
  void update() override;

  int targetFPS = 60;
};

}  // namespace bt
