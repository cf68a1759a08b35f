/*
 * Assembles UI objects from components. Apart from the canvas makers, the helpers start from
 * element(), which creates a child, places it and gives it a UiRect; images, text or a control are
 * then added to it. Larger helpers build on smaller ones: a toggle is a button with a check mark
 * and a Toggle on the same object, and a button's label comes from text(). Widgets are wired to
 * their child objects before their first setter runs, because that call also sets how those
 * children look.
 */
#include "engine/ui/builders.h"

namespace bt::ui {

namespace {
Object& element(Object& parent, std::string name, const ElementSpec& at) {
  Object& o = parent.createChild(std::move(name));
  o.transform().setLocalPosition({at.position.x, at.position.y, 0});
  o.add<UiRect>(at.size, at.anchor);
  return o;
}
}  // namespace

Object& canvas(Scene& scene, std::string name, int sortOrder) {
  Object& o = scene.create(std::move(name));
  o.add<Canvas>().sortOrder = sortOrder;
  return o;
}

Object& spreadCanvas(Scene& scene, std::string name) {
  Object& o = canvas(scene, std::move(name));
  o.get<Canvas>()->spreadRows = true;
  return o;
}

Object& panel(Object& parent, std::string name, ElementSpec at, Color color) {
  Object& o = element(parent, std::move(name), at);
  o.add<Image>(color, "rounded");
  return o;
}

Object& background(Object& parent, std::string name, Color color) {
  // The reference size only counts when the parent is not a canvas: right under one, stretch makes
  // the layout use the whole window instead.
  Object& o = element(parent, std::move(name), {{0, 0}, Canvas::kReference});
  o.get<UiRect>()->stretch = true;
  o.add<Image>(color);
  return o;
}

Text& text(Object& parent, std::string name, ElementSpec at, std::string content, float fontSize,
           Color color) {
  return element(parent, std::move(name), at).add<Text>(std::move(content), fontSize, color);
}

Button& button(Object& parent, std::string name, ElementSpec at, std::string label, Color color,
               std::string sprite) {
  Object& o = element(parent, std::move(name), at);
  o.add<Image>(color, std::move(sprite));
  Button& b = o.add<Button>();
  // A quarter of the button's height clear at each end, so a long label set smaller to fit
  // still keeps off the button's edges.
  const Vec2 room{at.size.x - at.size.y * 0.5f, at.size.y};
  // An empty label makes no child at all. A 200 × 80 button gets a 160 × 80 label box and 36 pixel
  // letters.
  if (!label.empty()) text(o, "Label", {{0, 0}, room}, std::move(label), at.size.y * 0.45f);
  return b;
}

Toggle& toggle(Object& parent, std::string name, ElementSpec at, std::string label, int group,
               Color color) {
  Button& b = button(parent, std::move(name), at, std::move(label), color);
  // The chosen one is lit and underlined; the others are dimmed.
  b.colors.normal = {0.6f, 0.6f, 0.6f, 1};
  b.colors.selected = {1, 1, 1, 1};
  const Vec2 bar{at.size.x * 0.6f, at.size.y * 0.08f};
  // For a 200 × 80 button the bar is 120 × 6.4 and sits at y = -40 + 12.8 = -27.2, just above the
  // bottom edge.
  Object& check = element(b.object(), "Check", {{0, -at.size.y * 0.5f + bar.y * 2}, bar});
  check.add<Image>(Color{1, 1, 1, 1}, "rounded").catchesPointer = false;
  Toggle& t = b.object().add<Toggle>();
  t.graphic = &check;
  t.group = group;
  // Needs graphic set first: the state is already off, so no listener is told, but the check mark
  // is hidden and the button deselected.
  t.setOn(false);
  b.onClick([&t] { t.clicked(); });
  return t;
}

Slider& slider(Object& parent, std::string name, ElementSpec at, Color track, Color fill) {
  Object& o = element(parent, std::move(name), at);
  o.add<Image>(track, "rounded");
  Slider& s = o.add<Slider>();
  Object& bar = element(o, "Fill", {{0, 0}, at.size});
  bar.add<Image>(fill, "rounded").catchesPointer = false;
  Object& knob = element(o, "Handle", {{0, 0}, {at.size.y * 1.4f, at.size.y * 1.4f}});
  knob.add<Image>(Color{1, 1, 1, 1}, "circle").catchesPointer = false;
  s.fill = &bar;
  s.handle = &knob;
  // Comes after fill and handle are set, so that even an unchanged value empties the bar and moves
  // the knob to the left end.
  s.setValue(s.minValue);
  return s;
}

}  // namespace bt::ui
