#pragma once
#include <vector>

#include "engine/core/keys.h"
#include "engine/core/math.h"

namespace bt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position;  // screen pixels, origin top left
  Vec2 delta;     // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// What the platform reports of the player's hands this frame. The primary pointer is the first
// finger or the left mouse button.
class Input {
 public:
  // A press that a UI control took is not a press for the 3D scene.
  bool pointerDown() const { return down_ && !taken_; }
  bool pointerDownRaw() const { return down_; }
  void takePointer() { taken_ = true; }
  bool pointerHeld() const { return held_; }
  bool pointerUp() const { return up_; }
  Vec2 pointerPosition() const { return position_; }
  const std::vector<Touch>& touches() const { return touches_; }
  // The phone's back key, Escape or Backspace.
  bool backPressed() const {
    for (const KeyPress& k : keys_)
      if (k.key == Key::Escape || k.key == Key::Backspace) return true;
    return back_;
  }
  // This frame's key presses, in the order they came.
  std::vector<KeyPress>& keys() { return keys_; }
  const std::vector<KeyPress>& keys() const { return keys_; }

  // Platform side.
  void pointerPress(Vec2 p) {
    down_ = held_ = true;
    position_ = p;
  }
  void pointerMove(Vec2 p) { position_ = p; }
  void pointerRelease(Vec2 p) {
    up_ = true;
    held_ = false;
    position_ = p;
  }
  void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  std::vector<Touch>& touchList() { return touches_; }
  void pressBack() { back_ = true; }
  void pressKey(Key key, bool shift = false) { keys_.push_back({key, shift}); }
  // Clears this frame's edges once the frame has used them.
  void endFrame() {
    down_ = up_ = back_ = taken_ = false;
    keys_.clear();
    std::erase_if(touches_, [](const Touch& t) {
      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
      t.phase = TouchPhase::Stationary;
      t.delta = {};
    }
  }

 private:
  bool down_ = false, held_ = false, up_ = false, back_ = false, taken_ = false;
  Vec2 position_;
  std::vector<Touch> touches_;
  std::vector<KeyPress> keys_;
};

}  // namespace bt
