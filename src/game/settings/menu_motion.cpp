#include "game/settings/menu_motion.h"

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace bt::menu {

namespace {

Object* riderOf(Object& o) {
  for (std::string_view name : kRiders)
    if (Object* rider = o.findChild(name)) return rider;
  return nullptr;
}

// While the carrier still has the share 1 − t/kSlideSeconds of its way to go, the rider stands
// that far back towards the rest, less what an ease-out has left: ahead of the carrier at first,
// at the rest at kSettleSeconds, and from then on exactly undoing what the carrier has still to
// move, so the two add up to a picture at rest.
void settle(Tweens& tweens, Object* rider, float travel) {
  if (!rider) return;
  const float restX = rider->transform().localPosition().x;
  const float stillToGo = travel * (1 - kSettleSeconds / kSlideSeconds);
  rider->transform().setLocalAxis(0, restX);
  tweens.moveLocal(*rider, Axis::X, restX - stillToGo, kSettleSeconds).ease(Ease::OutQuad);
  tweens.moveLocal(*rider, Axis::X, restX, kSlideSeconds - kSettleSeconds).after(kSettleSeconds);
}

// The dimmer moves against its panel, evenly as the panel does, so it stands still: `from` is
// the panel's distance from `restX` now, `to` at the end of the move.
void pin(Tweens& tweens, Object& dimmer, float from, float to, float seconds) {
  dimmer.transform().setLocalAxis(0, -from);
  tweens.moveLocal(dimmer, Axis::X, -to, seconds);
}

}  // namespace

void slideIn(Tweens& tweens, Object* o, float restX) {
  if (!o) return;
  o->transform().setLocalAxis(0, kOffRight);
  tweens.moveLocal(*o, Axis::X, restX, kSlideSeconds);
  settle(tweens, riderOf(*o), kOffRight - restX);
  if (Object* dimmer = o->findChild(kDimmer)) {
    pin(tweens, *dimmer, kOffRight - restX, 0, kSlideSeconds);
    if (auto* rect = dimmer->get<UiRect>()) rect->opacity = 0;
    tweens.fade(*dimmer, 1, kDimSeconds);
  }
}

void slideOut(Tweens& tweens, Object* o, float restX, float backAfter) {
  if (!o) return;
  constexpr float kOutSeconds = 0.2f;
  tweens.moveLocal(*o, Axis::X, kOutOfSight, kOutSeconds);
  tweens.moveLocal(*o, Axis::X, restX, 0).after(backAfter);
  if (Object* dimmer = o->findChild(kDimmer)) {
    pin(tweens, *dimmer, o->transform().localPosition().x - restX, kOutOfSight - restX,
        kOutSeconds);
    tweens.fade(*dimmer, 0, kOutSeconds);
    // Ready for the next slide-in, with its panel.
    tweens.moveLocal(*dimmer, Axis::X, 0, 0).after(backAfter);
  }
}

void showAdsPanel(Tweens& tweens, Object* panel, float panelX, Object* buttons, float buttonsX) {
  slideIn(tweens, panel, panelX);
  slideIn(tweens, buttons, buttonsX);
}

void hideAdsPanel(Tweens& tweens, Object* panel, float panelX, Object* buttons, float buttonsX) {
  slideOut(tweens, panel, panelX, 0.3f);
  slideOut(tweens, buttons, buttonsX, 0.4f);
}

void appear(Tweens& tweens, Object* o, float delay) {
  auto* rect = o ? o->get<UiRect>() : nullptr;
  if (!rect) return;
  rect->opacity = 0;
  tweens.fade(*o, 1, kAppearSeconds).after(delay);
}

void popIn(Tweens& tweens, Object* o, float delay) {
  if (!o) return;
  appear(tweens, o, delay);
  const Vec3 size = o->transform().localScale();
  o->transform().setLocalScale(size * 0.8f);
  tweens.scale(*o, size, 0.3f).after(delay).ease(Ease::OutBack);
}

void spin(Tweens& tweens, Object* o) {
  if (!o) return;
  // The shrink is quick enough that a corner has not swung out of the row before it takes hold,
  // and the control is back to its size as the turn ends. Controls that spin stand at their own
  // size, which a second press during a turn must not take for the shrunk one.
  constexpr float kShrinkSeconds = 0.04f;
  constexpr Vec3 kSize{1, 1, 1};
  tweens.scale(*o, Vec3{kSpinScale, kSpinScale, 1}, kShrinkSeconds).ease(Ease::OutQuad);
  tweens.scale(*o, kSize, kShrinkSeconds).after(kSpinSeconds - kShrinkSeconds).ease(Ease::InQuad);
  // 360° looks the same as 0°; starting from the equivalent angle makes every press a full
  // forward turn instead of a half turn back.
  Vec3 e = o->transform().localEuler();
  e.z = std::fmod(e.z, 360.0f);
  o->transform().setLocalEuler(e);
  constexpr float kHalf = kSpinSeconds / 2;
  tweens.rotateZ(*o, 180, kHalf);
  tweens.rotateZ(*o, 360, kHalf).after(kHalf);
}

void pulse(Tweens& tweens, Object* o, float delay, Ease ease) {
  if (!o) return;
  // The target comes from the scale at the call: 1 shrinks to 0.9, 0.5 to 0.45.
  tweens.scale(*o, o->transform().localScale() * 0.9f, 1).after(delay).ease(ease).pingPong();
}

void impact(EngineAccess& engine, const Template& sound, const Object& at) {
  if (!sound) return;
  engine.spawn(sound, at.transform().worldPosition(), at.transform().localEuler());
}

}  // namespace bt::menu
