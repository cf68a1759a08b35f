#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace bt {

// A horizontal scroll bar: value 0 at its left end, 1 at its right; the handle child shows it.
class Scrollbar final : public Component {
 public:
  Handle<Object> handle;
  float value() const { return value_; }
  void setValue(float v);

 private:
  float value_ = 0;
};

// Cards side by side that a finger drags sideways. The children of `content` are the cards,
// `spacing` reference pixels apart; the scroll bar's value says which part shows, 0 centring the
// first card and 1 the last. A press on the strip (on a card's button too) that moves further
// than a tap becomes a drag: the strip follows the finger and the button does not click. A press
// on the scroll bar sets the value from where the finger stands along it. The strip's object
// should catch the pointer (a clear image) so that a press between two cards drags too.
class ScrollStrip final : public Behaviour {
 public:
  static constexpr float kDragThreshold = 24;  // reference pixels

  void update() override;
  bool dragging() const { return dragging_; }

  // Scene content.
  Handle<Object> content;
  Handle<Scrollbar> scrollbar;
  float spacing = 600;

 private:
  void follow(Vec2 pointer);
  void layout();

  bool tracking_ = false;  // a press began on the strip
  bool dragging_ = false;  // and moved far enough to be a drag
  bool onBar_ = false;
  Vec2 start_{};
  float startValue_ = 0;
};

}  // namespace bt
