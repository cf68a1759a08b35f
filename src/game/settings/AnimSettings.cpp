/*
 * Drops the settings screen's elements into place and slides its adverts panel. As in the main
 * menu, start takes the scene's placement as the resting position, so it must run after the
 * elements are placed and before anything else moves them.
 */
#include "game/settings/AnimSettings.h"

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/settings/menu_motion.h"

namespace bt {

namespace {

struct DropEntry {
  Handle<Object> AnimSettings::*element;
  // Points at the instance's ease field rather than holding a value, so an ease changed before
  // start takes effect.
  Ease AnimSettings::*ease;
  float delay;
};

constexpr DropEntry kDrops[] = {
    {&AnimSettings::backBtn, &AnimSettings::typeScore, 0.4f},
    {&AnimSettings::dialogBox, &AnimSettings::typeDialog, 0.5f},
    {&AnimSettings::graphicsTitle, &AnimSettings::typeText, 0.7f},
};

// Above the top edge of the canvas.
constexpr float kDropFrom = 1000;

}  // namespace

std::span<const Operation> AnimSettings::operations() const {
  static constexpr Operation kOps[] = {
      op<&AnimSettings::ImpactSFX>("ImpactSFX"),
      op<&AnimSettings::ShowADsPan>("ShowADsPan"),
      op<&AnimSettings::HideADsPan>("HideADsPan"),
  };
  return kOps;
}

void AnimSettings::start() {
  Tweens& tweens = engine().tweens();
  for (const DropEntry& entry : kDrops) {
    Object* o = this->*entry.element;
    if (!o) continue;
    const float restY = o->transform().localPosition().y;
    // Only Y is displaced; x and z stay as placed. The dialog box, for example, waits at 1000
    // until 0.5 and reaches its own Y at 1.0.
    o->transform().setLocalAxis(1, kDropFrom);
    tweens.moveLocal(*o, Axis::Y, restY, 0.5f).after(entry.delay).ease(this->*entry.ease);
    // On a tall screen the drop's start is still in sight.
    menu::appear(tweens, o, entry.delay);
  }
  invoke("ImpactSFX", 0.2f);
  menu::pulse(tweens, AdsBtn, 0);
  menu::pulse(tweens, soundIcon, 0);
}

void AnimSettings::ImpactSFX() { menu::impact(engine(), bounceAudio, object()); }

void AnimSettings::ShowADsPan() {
  menu::showAdsPanel(engine().tweens(), adsPanel, posAdsPan.x, adsbtnpanel, posadsbtnpanel.x);
}

void AnimSettings::HideADsPan() {
  menu::hideAdsPanel(engine().tweens(), adsPanel, posAdsPan.x, adsbtnpanel, posadsbtnpanel.x);
}

}  // namespace bt
