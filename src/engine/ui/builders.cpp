#include "engine/ui/builders.h"

namespace bt::ui {

namespace {
Object& element(Object& parent, std::string name, const ElementSpec& spec) {
  Object& o = parent.createChild(std::move(name));
  o.transform().setLocalPosition({spec.position.x, spec.position.y, 0});
  o.add<UiRect>(spec.size, spec.anchor);
  return o;
}
}  // namespace

Object& canvas(Scene& scene, std::string name, int sortOrder) {
  Object& o = scene.create(std::move(name));
  o.add<Canvas>().sortOrder = sortOrder;
  return o;
}

Object& panel(Object& parent, std::string name, ElementSpec spec, Color color) {
  Object& o = element(parent, std::move(name), spec);
  o.add<Image>(color, "rounded");
  return o;
}

Text& text(Object& parent, std::string name, ElementSpec spec, std::string content, float fontSize,
           Color color) {
  return element(parent, std::move(name), spec).add<Text>(std::move(content), fontSize, color);
}

Button& button(Object& parent, std::string name, ElementSpec spec, std::string label, Color color,
               std::string sprite) {
  Object& o = element(parent, std::move(name), spec);
  o.add<Image>(color, std::move(sprite));
  Button& b = o.add<Button>();
  if (!label.empty())
    text(o, "Label", {{0, 0}, spec.size}, std::move(label), spec.size.y * 0.45f);
  return b;
}

}  // namespace bt::ui
