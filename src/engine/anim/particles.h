#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/components.h"
#include "engine/core/math.h"

namespace bt {

// One billboard of an effect, in world space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size = 0.2f;  // world units
  float age = 0;
  float life = 1;     // seconds of game time
  Color color;
};

// The live particles of an effect; the renderer draws each one as a camera-facing quad, blended
// additively or lit and alpha-blended.
class ParticleEmitter : public Component {
 public:
  bool additive = true;
  std::vector<Particle> particles;
};

}  // namespace bt
