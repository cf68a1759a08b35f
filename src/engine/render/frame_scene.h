#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/drawing.h"
#include "engine/core/math.h"

namespace bt {

class Engine;
class Object;
class ParticleEmitter;
class Snapshot;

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
  std::uint64_t wording = 0;       // the serial of the words the labels are said in
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  std::vector<const ParticleEmitter*> emitters;
  std::vector<const Object*> canvases;  // roots with a Canvas, lowest sortOrder first
  std::vector<Snapshot*> snapshots;     // pictures asked for and not taken yet

  void clear();
};

// Active objects only; an inactive object hides its whole subtree. A Snapshot's objects are
// never part of the frame, only of its picture.
void collectFrameScene(const Engine& engine, FrameScene& out);
// What a Snapshot's picture shows: the active objects below its own, through its camera.
void collectSnapshotScene(const Snapshot& shot, FrameScene& out);

}  // namespace bt
