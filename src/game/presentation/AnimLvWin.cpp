/*
 * Runs the result screen's entrance from one table that pairs each object name with its field,
 * start time and kind of ease. All the objects are looked up first, then each one found is lifted,
 * made transparent and given a delayed drop back to the height it had in the layout.
 */
#include "game/presentation/AnimLvWin.h"

#include <string_view>

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/settings/quality_levels.h"

namespace bt {

namespace {

// Values index the eases array in start(), so both must keep the same order.
enum class EaseOf { Score, Dialog, Text };

struct DropIn {
  std::string_view name;
  Handle<Object> AnimLvWin::*field;
  float begins;
  EaseOf ease;
};

constexpr std::array<DropIn, 6> kDropIns{{
    {"WinX", &AnimLvWin::scoreX, 0.4f, EaseOf::Score},
    {"WinO", &AnimLvWin::scoreY, 0.5f, EaseOf::Score},
    {"WinBox", &AnimLvWin::dialogBox, 0.7f, EaseOf::Dialog},
    {"TextWinner", &AnimLvWin::textWin, 1.1f, EaseOf::Text},
    {"BackButton", &AnimLvWin::retryBtn, 3.0f, EaseOf::Dialog},
    {"ExitButton", &AnimLvWin::exitBtn, 3.5f, EaseOf::Dialog},
}};

constexpr float kAbove = 1000;
constexpr float kDropSeconds = 0.5f;
constexpr float kPulseScale = 0.9f;
constexpr float kPulseAfter = 1.5f;
constexpr float kPulseSeconds = 1;
constexpr float kAppearSeconds = 0.12f;

// Waiting above the screen, an element would still peek in at its top edge, or show whole on a
// tall screen: it stays unseen until its drop begins.
void hideUntil(Tweens& tweens, Object& o, float begins) {
  // An object without a UiRect has no opacity to fade and is only moved.
  auto* rect = o.get<UiRect>();
  if (!rect) return;
  rect->opacity = 0;
  tweens.fade(o, 1, kAppearSeconds).after(begins);
}

}  // namespace

void AnimLvWin::start() {
  EngineAccess& e = engine();
  currentQuality = e.quality().level;
  // Returning here leaves every element visible at its laid-out place.
  if (!effectsAt(currentQuality)) return;
  for (const DropIn& d : kDropIns) this->*d.field = e.find(d.name, true);
  const Ease eases[] = {typeScore, typeDialog, typeText};
  for (const DropIn& d : kDropIns) {
    Object* o = this->*d.field;
    if (!o) continue;
    // Read before the lift, or the element would come to rest at 1000.
    const float restY = o->transform().localPosition().y;
    o->transform().setLocalAxis(1, kAbove);
    e.tweens()
        .moveLocal(*o, Axis::Y, restY, kDropSeconds)
        .after(d.begins)
        .ease(eases[static_cast<int>(d.ease)]);
    hideUntil(e.tweens(), *o, d.begins);
  }
  // The pulse begins at 1.5 s, just before the text's drop ends at 1.6 s; one drives scale and the
  // other position, so they can overlap.
  if (textWin)
    e.tweens()
        .scale(*textWin, textWin->transform().localScale() * kPulseScale, kPulseSeconds)
        .after(kPulseAfter)
        .ease(Ease::OutExpo)
        .pingPong();
}

}  // namespace bt
