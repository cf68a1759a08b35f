#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace bt {

class Behaviour;
struct Operation;

// Marks the root of the 2D overlay. Its children are laid out in reference pixels of a
// 1080 × 1920 portrait screen with the origin at the centre and +Y up.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReference{1080, 1920};
  int sortOrder = 0;  // higher canvases draw over lower ones and are hit first
  // See UiRect::spreadRows; for the elements right under the canvas.
  bool spreadRows = false;
};

// Size and anchor of a UI element. The anchor is the point of the screen the element's position
// counts from, from (-1,-1) bottom left to (1,1) top right; (0,0) is the centre.
class UiRect final : public Component {
 public:
  explicit UiRect(Vec2 size = {100, 100}, Vec2 anchor = {}) : size(size), anchor(anchor) {}
  Vec2 size;
  Vec2 anchor;
  // Covers the whole screen whatever its shape, for backgrounds under a canvas.
  bool stretch = false;
  // On a screen taller than the reference (a tall phone), the heights of the elements right
  // under this one move apart as much as the screen is taller, so a portrait screen's rows fill
  // it instead of leaving bands above and below. Elements anchored to the top or the bottom keep
  // their distance to that edge; sizes stay.
  bool spreadRows = false;
  // Its height grows with the rows that spread around it: a panel that holds spreading rows.
  bool growsWithRows = false;
  // Right under a canvas: its anchor's left and right are the window's sides (less the safe
  // insets), not those of the column a wide window holds the layout in. For what belongs to the
  // screen rather than to the controls: a banner in a corner, a ground reaching both edges.
  bool windowSides = false;
  // Carried down to every element below: 0 hides the element and its children, and what cannot
  // be seen cannot be pressed either.
  float opacity = 1;
};

enum class TextAlign { Left, Center, Right };
// The game's two typefaces: a bold rounded one for titles, buttons and numbers, and a plain one
// for sentences.
enum class TextFace { Display, Body };

// A rim around the letters, in reference pixels; keeps a label readable over bright scenery.
struct TextOutline {
  float width = 0;
  Color color{0.06f, 0.08f, 0.18f, 1};
};
// A soft copy of the letters behind them, moved by `offset` (reference pixels, +Y up).
struct TextShadow {
  Vec2 offset{};
  float softness = 0;  // reference pixels of blur; 0 with a zero offset draws none
  Color color{0, 0, 0, 0.5f};
};

// A label set inside its UiRect. One line unless it holds line breaks or `wrap` is on; a text
// too large for its box is set smaller until it fits, so it never spills or breaks by itself.
class Text final : public Component {
 public:
  explicit Text(std::string text = {}, float fontSize = 48, Color color = {1, 1, 1, 1})
      : text(std::move(text)), fontSize(fontSize), color(color) {}
  std::string text;
  float fontSize;  // reference pixels per em
  Color color;
  TextAlign align = TextAlign::Center;
  TextFace face = TextFace::Display;
  bool wrap = false;  // breaks between words to stay within the box's width
  TextOutline outline;
  TextShadow shadow;
  // Shown in capitals whatever the text holds, to match an upper-case screen.
  bool capitals = false;
  // A rounded backing fitted around the letters (clear: none), so a label over busy scenery
  // reads as a label; an empty text shows none.
  Color plate{0, 0, 0, 0};
};

// The text in capitals, accented letters and ligatures of the languages the labels use included.
std::string capitalsOf(std::string_view text);

class Image final : public Component {
 public:
  explicit Image(Color color = {1, 1, 1, 1}, Sprite sprite = {})
      : color(color), sprite(std::move(sprite)) {}
  Color color;
  Sprite sprite;         // a named generated shape ("rounded", "circle", "dot" …); empty: flat
  float fillAmount = 1;  // progress bars fill from the left
  // An image in front of others takes the pointer from what lies behind it (controls below a
  // panel, the 3D scene); decorations that must let the pointer through turn this off.
  bool catchesPointer = true;
};

struct ButtonColors {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier = 1;
  float fadeSeconds = 0.1f;
};

// A control that clicks when released over itself after being pressed on it. Its tint follows
// its state; the object's Image is what gets tinted.
class Button final : public Component {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  ButtonColors colors;
  bool interactable = true;
  // Escape and the phone's back key click the first clickable back control on the screen.
  bool backControl = false;
  // Answers a press with the engine's control click; false for a silent control.
  bool clicks = true;
  // Where the keyboard's focus starts on its screen, or on the panel it belongs to.
  bool mainControl = false;
  // What a screen reader says for the control instead of its label (an icon, a letter).
  std::string spokenName;
  // False for a control that is only there to swallow presses (a screen-wide blocker).
  bool takesFocus = true;
  static constexpr float kClickVolume = 0.6f;

  // Binds the named operation of a behaviour; an unknown name is a fault of the scene and
  // throws while the scene is built.
  void bind(Behaviour& target, std::string_view operation);
  void onClick(std::function<void()> action) { actions_.push_back(std::move(action)); }
  // Presses and releases at once, as a finger would; does nothing while not clickable.
  void click();
  bool clickable() const;

  void press();
  void release(bool inside);
  void setHovered(bool on) { hovered_ = on; }
  void setSelected(bool on) { selected_ = on; }
  State state() const;
  Color tint() const;

 private:
  struct Binding {
    BehaviourHandle target;  // the target may die before the button does
    const Operation* op;
  };
  std::vector<Binding> bindings_;
  std::vector<std::function<void()>> actions_;
  bool pressed_ = false;
  bool hovered_ = false;
  bool selected_ = false;
};

// An on/off control riding on the Button of its object: a click flips it or, in a group, turns
// it on and the others of its group off. Its graphic is shown while it is on, and the button
// shows its selected colour, so the choice is visible.
class Toggle final : public Component {
 public:
  Handle<Object> graphic;
  int group = 0;  // 0: on its own; toggles under one parent with the same group exclude each other

  bool isOn() const { return on_; }
  // Tells the listeners only when the state really changes.
  void setOn(bool on);
  void onChanged(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
  // What the button's click does.
  void clicked() { setOn(group != 0 || !on_); }

 private:
  void show();
  std::vector<std::function<void(bool)>> listeners_;
  bool on_ = false;
};

// A value from minValue to maxValue that the player sets by dragging across the slider; the fill
// image and the handle follow it. A loading bar is a slider that is not interactable.
class Slider final : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Handle<Object> fill;    // its Image's fillAmount shows the value
  Handle<Object> handle;  // a child moved across the slider's width

  float value() const { return value_; }
  // Clamps to the range; tells the listeners only when the value really changes.
  void setValue(float v);
  // Sets the value from a place across the slider, 0 at its left edge and 1 at its right.
  void setFraction(float f) { setValue(minValue + (maxValue - minValue) * f); }
  float fraction() const;
  bool draggable() const;
  void onChanged(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  void show();
  std::vector<std::function<void(float)>> listeners_;
  float value_ = 0;
};

}  // namespace bt
