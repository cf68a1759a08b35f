#include "game/scenes/menu_parts.h"

#include "engine/core/components.h"
#include "game/scenes/style.h"

namespace bt::menu_parts {

Template impactSound() {
  return [](Object& o) {
    o.add<AudioSource>("impact");
    o.engine().destroy(o, 1.0f);
  };
}

AdsPanel adsPanel(Object& canvas) {
  Object& panel = ui::panel(canvas, "AdsPanel", {{0, 0}, {900, 820}}, style::kPanel);
  ui::text(panel, "AdsTitle", {{0, 290}, {820, 120}}, "FREE COINS", 90, style::kTitle);
  ui::text(panel, "AdsText", {{0, 150}, {820, 80}}, "Watch a short advert", 52);
  ui::text(panel, "AdsText2", {{0, 80}, {820, 80}}, "and earn 150 coins.", 52);
  Object& buttons = panel.createChild("AdsButtonPanel");
  buttons.add<UiRect>(Vec2{820, 200});
  buttons.transform().setLocalPosition({0, -200, 0});
  Button& watch = ui::button(buttons, "WatchAdButton", {{-200, 0}, {360, 140}}, "WATCH");
  Button& close =
      ui::button(buttons, "CloseAdsButton", {{200, 0}, {360, 140}}, "CLOSE", style::kQuietButton);
  panel.setActive(false);
  return {&panel, &buttons, &watch, &close};
}

Button& adsButton(Object& canvas, ui::ElementSpec at) {
  return ui::button(canvas, "AdsButton", at, "+ COINS", style::kAdsButton);
}

}  // namespace bt::menu_parts
