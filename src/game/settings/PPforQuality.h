#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// Follows the engine's quality level every frame: the post-processing volume, the frame-rate
// cap, and the scene's optional particle effect and animation, which the lowest level drops.
// The tagged objects are scenery that lives as long as the scene.
class PPforQuality : public Behaviour {
 public:
  void start() override;
  void update() override;

  int currentQuality = 0;
  Handle<Object> PostProcessing;
  Handle<Object> particlesystem;
  Handle<Object> Animation;
};

}  // namespace bt
