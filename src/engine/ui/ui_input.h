#pragma once
#include "engine/core/frame_system.h"
#include "engine/core/math.h"

namespace bt {

class Button;

// Gives the pointer to UI controls before the 3D scene sees it: a press on a button is taken
// from the scene, and the button clicks when the pointer is released over it.
class UiInput : public FrameSystem {
 public:
  void beforeUpdate(Engine& engine) override;
  void advance(Engine&) override {}
  void objectDestroyed(Object& o) override;
  void sceneUnloaded() override { pressed_ = nullptr; }
  // The button under a screen pixel, topmost first; null when none is clickable there.
  static Button* buttonAt(Engine& engine, Vec2 pixel);

 private:
  Button* pressed_ = nullptr;
};

}  // namespace bt
