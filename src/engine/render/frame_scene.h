#pragma once
#include <vector>

#include "engine/core/components.h"
#include "engine/core/math.h"

namespace bt {

class Engine;
class Object;
class ParticleEmitter;

struct DrawItem {
  const Renderer* renderer;
  Mat4 model;
};

// What one frame draws, gathered in one walk over the scene graph. Its lists keep their capacity
// from frame to frame, so a steady scene gathers without allocating.
struct FrameScene {
  const Camera* camera = nullptr;
  Mat4 cameraWorld;
  Vec3 lightDirection{0, -1, 0};  // the way the light travels
  const Light* light = nullptr;
  const Sky* sky = nullptr;
  bool postProcessVolume = false;  // an enabled PostProcessVolume on an active object
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  std::vector<const ParticleEmitter*> emitters;
  std::vector<const Object*> canvases;  // roots with a Canvas, lowest sortOrder first

  void clear();
};

// Active objects only; an inactive object hides its whole subtree.
void collectFrameScene(const Engine& engine, FrameScene& out);

}  // namespace bt
