#pragma once

namespace bt {

class EngineAccess;
class Object;

// A per-frame engine pass that lives beside the behaviours (tweens, camera shake): advanced once
// a frame at its place in the frame order, told when objects die and when a scene is left.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // Right after input, before the fixed steps: where UI controls take the pointer.
  virtual void beforeUpdate(EngineAccess&) {}
  virtual void advance(EngineAccess& engine) = 0;
  // Once per fixed step, after the behaviours' own fixed steps.
  virtual void fixedStep(EngineAccess&) {}
  virtual void objectDestroyed(Object&) {}
  virtual void sceneUnloaded() {}
};

}  // namespace bt
