#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/frame_system.h"
#include "engine/core/keys.h"
#include "engine/core/math.h"
#include "engine/ui/layout.h"

namespace bt {

class Engine;
class EngineAccess;

// A place the focus can rest on that is not a button, such as a board in the 3D scene: while it
// holds the focus, its own behaviour answers the arrows and Enter. Without a UiRect it stands at
// the screen point of `centre` (in its object's space) through the main camera.
class FocusArea final : public Component {
 public:
  Vec3 centre{};
  // Where the focus starts on its screen.
  bool mainStop = false;
  std::string spokenName;
  // Where the ring is drawn while the area holds the shown focus (around its own cursor, say);
  // none draws no ring.
  std::optional<ScreenRect> highlight;
  bool focused() const { return focused_; }

 private:
  friend class FocusRing;
  bool focused_ = false;
};

// Keyboard and gamepad play of every screen: a focus that rests on one control at a time and is
// drawn as a ring around it. Tab and Shift+Tab walk the controls in reading order; the arrows go
// to the nearest control that way; Enter and Space press the control. The first key after the
// pointer was used only shows where the focus is. A control is one the pointer could press now:
// on the screen, not hidden, not under a panel (a card of a scroll strip counts while the strip
// itself is uncovered). The focus starts on the screen's main control; a panel that covers the
// focused control takes the focus to its own main control and gives it back when it goes.
class FocusRing : public FrameSystem {
 public:
  // Where a focused control's ring is drawn, beyond the control's edge, in reference pixels.
  static constexpr float kMargin = 12;
  static constexpr float kDarkWidth = 18;
  static constexpr float kLightWidth = 8;
  // Above every canvas of the game.
  static constexpr int kSortOrder = 1000;

  void beforeUpdate(EngineAccess& engine) override;
  void advance(EngineAccess& engine) override;
  void objectDestroyed(Object& o) override;
  void sceneUnloaded() override;

  // Null until the first focus key of the run, which finds the screen's main control.
  Object* focused() const { return focused_; }
  // Whether a key has shown the focus since the pointer was last pressed.
  bool shown() const { return shown_; }
  // Told each time the focus moves to another control, and when a key shows where it is.
  void onFocus(std::function<void(Object&)> listener) { listener_ = std::move(listener); }

  // The controls the focus can reach now, in reading order: rows top to bottom, each left to
  // right.
  static std::vector<Object*> stops(Engine& engine);
  // What a screen reader says for a control: its spoken name, else its first label.
  static std::string spokenLabel(const Object& control);

 private:
  void focus(Object* control);
  void keepValid(Engine& engine);
  void answer(Engine& engine, KeyPress& press);
  void move(Engine& engine, Key key, bool backwards);
  void placeRing(Engine& engine);

  Object* focused_ = nullptr;
  // Controls a panel covered while they had the focus, the latest last.
  std::vector<Object*> covered_;
  Object* ring_ = nullptr;  // the drawn frame, in the current scene, made when first needed
  bool shown_ = false;
  bool keyboardUsed_ = false;  // a focus key has come since the run began
  std::function<void(Object&)> listener_;
};

}  // namespace bt
