#include "game/scenes/menu_parts.h"

#include "engine/anim/tweens.h"
#include "engine/core/audio_source.h"
#include "engine/core/color.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/scenes/style.h"

namespace bt::menu_parts {

Template impactSound() {
  return [](Object& o) {
    o.add<AudioSource>(SoundSettings{.clip = "impact"});
    o.engine().destroy(o, 1.0f);
  };
}

namespace {
struct DecorMark {
  const char* glyph;
  Vec2 at;
  float size;
  float tilt;
};
constexpr DecorMark kDecor[] = {
    {"X", {-380, 700}, 260, -12}, {"O", {390, 330}, 300, 8},   {"X", {-420, -420}, 220, 15},
    {"O", {-300, 60}, 180, -6},   {"X", {400, -250}, 240, 10}, {"O", {330, -780}, 260, -14},
};
}  // namespace

Object& decor(EngineAccess& engine, Object& canvas) {
  Object& decor = canvas.createChild("MenuDecor");
  decor.add<UiRect>(Canvas::kReference).spreadRows = true;
  for (const DecorMark& m : kDecor) {
    Text& t =
        ui::text(decor, m.glyph, {m.at, {m.size, m.size}}, m.glyph, m.size, style::kDecoration);
    t.object().transform().setLocalEuler({0, 0, m.tilt});
    engine.tweens().rotateZ(t.object(), -m.tilt, 6).ease(Ease::InOutSine).pingPong();
  }
  return decor;
}

namespace {
// Larger than any screen the canvas is fitted to, and still covering it while the panel
// slides in from the right.
constexpr Vec2 kShadeSize{4000, 4000};
}  // namespace

Modal modal(Object& canvas, std::string name, ui::ElementSpec box) {
  Object& panel = canvas.createChild(std::move(name));
  panel.add<UiRect>(Canvas::kReference);
  ui::panel(panel, "Shade", {{0, 0}, kShadeSize}, style::kDimmer).get<Image>()->sprite = "flat";
  // Opaque: the title and controls behind would show through the panel's text.
  constexpr Color kBox{style::kPanel.r, style::kPanel.g, style::kPanel.b, 1};
  Object& content = ui::panel(panel, "Box", box, kBox);
  panel.setActive(false);
  return {&panel, &content};
}

AdsPanel adsPanel(Object& canvas) {
  const auto [panel, box] = modal(canvas, "AdsPanel", {{0, 0}, {900, 820}});
  ui::text(*box, "AdsTitle", {{0, 290}, {820, 120}}, "FREE COINS", 90, style::kTitle);
  ui::text(*box, "AdsText", {{0, 150}, {820, 80}}, "Watch a short advert", 52).face =
      TextFace::Body;
  ui::text(*box, "AdsText2", {{0, 80}, {820, 80}}, "and earn 150 coins.", 52).face = TextFace::Body;
  Object& buttons = box->createChild("AdsButtonPanel");
  buttons.add<UiRect>(Vec2{820, 200});
  buttons.transform().setLocalPosition({0, -200, 0});
  // What rides the buttons panel's own slide, so they come to rest with the box.
  Object& row = buttons.createChild("ButtonRow");
  row.add<UiRect>(Vec2{820, 200});
  Button& watch = ui::button(row, "WatchAdButton", {{-200, 0}, {360, 140}}, "WATCH");
  watch.mainControl = true;
  Button& close =
      ui::button(row, "CloseAdsButton", {{200, 0}, {360, 140}}, "CLOSE", style::kQuietButton);
  close.backControl = true;
  return {panel, &buttons, &watch, &close};
}

Button& adsButton(Object& canvas, ui::ElementSpec at) {
  return ui::button(canvas, "AdsButton", at, "+ COINS", style::kAdsButton);
}

}  // namespace bt::menu_parts
