#pragma once
#include "engine/core/frame_system.h"
#include "engine/core/math.h"

namespace bt {

class Button;
class Engine;
class EngineAccess;
class Object;
class Slider;

// Gives the pointer to the UI before the 3D scene sees it. A press on a control or on an image
// in front of the scene is taken from the scene; a button clicks when the pointer is released
// over it, a slider follows the pointer while it is held.
class UiInput : public FrameSystem {
 public:
  void beforeUpdate(EngineAccess& engine) override;
  void advance(EngineAccess&) override {}
  void objectDestroyed(Object& o) override;
  void sceneUnloaded() override {
    pressed_ = nullptr;
    dragged_ = nullptr;
  }
  // The topmost UI element under a screen pixel that takes the pointer; null when the pointer
  // falls through to the 3D scene.
  static Object* elementAt(EngineAccess& engine, Vec2 pixel);
  // The button a press at the pixel would press: the one the topmost element belongs to, if it
  // is clickable. A button behind a panel is not reached.
  static Button* buttonAt(EngineAccess& engine, Vec2 pixel);
  // The back control the back key presses: the clickable one drawn on top (a panel's close over
  // the screen's back), null when the screen has none.
  static Button* backControl(const Engine& engine);

 private:
  void press(Engine& engine, Vec2 pixel);
  void drag(Engine& engine, Vec2 pixel);
  Button* pressed_ = nullptr;
  Slider* dragged_ = nullptr;
};

}  // namespace bt
