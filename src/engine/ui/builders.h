#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/widgets.h"

namespace bt::ui {

// Declarative helpers for scene builders: each makes one element in reference pixels.
struct ElementSpec {
  Vec2 position{};
  Vec2 size{200, 80};
  Vec2 anchor{};  // see UiRect
};

Object& canvas(Scene& scene, std::string name = "Canvas", int sortOrder = 0);
// A canvas whose rows spread over a tall phone's extra height (see UiRect::spreadRows).
Object& spreadCanvas(Scene& scene, std::string name = "Canvas");
Object& panel(Object& parent, std::string name, ElementSpec at, Color color);
// A flat colour over the whole screen, whatever its shape.
Object& background(Object& parent, std::string name, Color color);
Text& text(Object& parent, std::string name, ElementSpec at, std::string content, float fontSize,
           Color color = {1, 1, 1, 1});
// A button with an image to tint and a centred label child.
Button& button(Object& parent, std::string name, ElementSpec at, std::string label,
               Color color = {0.73f, 0.34f, 0.02f, 1}, std::string sprite = "rounded");
// A button that stays chosen: a "Check" child lights up while it is on. Toggles of one group
// under one parent exclude each other.
Toggle& toggle(Object& parent, std::string name, ElementSpec at, std::string label, int group,
               Color color = {0.73f, 0.34f, 0.02f, 1});
// A bar with a "Fill" child that grows from the left and a round "Handle" child.
Slider& slider(Object& parent, std::string name, ElementSpec at, Color track, Color fill);

}  // namespace bt::ui
