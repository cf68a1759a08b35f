#pragma once
#include <string_view>

#include "engine/anim/eases.h"
#include "engine/core/object_template.h"

// The moves the menu screens share: panels sliding in from the right and out of sight, the
// half-and-half spin of a pressed button, the breathing of highlighted elements, impact sounds.
namespace bt {
class EngineAccess;
class Object;
class Tweens;
}  // namespace bt

namespace bt::menu {

// A panel's centre here is just past the right edge of the canvas.
inline constexpr float kOffRight = 565;
inline constexpr float kOutOfSight = 10000;

// Places the object's local X just off the right edge and slides it back to restX, evenly over
// kSlideSeconds. What it carries (its child named in kRiders) rides a counter-move of its own,
// so that what the player sees eases in and rests, whole on the screen, by kSettleSeconds,
// while the object itself keeps the slide's own even timing.
inline constexpr float kSlideSeconds = 0.6f;
inline constexpr float kSettleSeconds = 0.35f;
inline constexpr std::string_view kRiders[] = {"Box", "ButtonRow"};
// Its dimmer (its child named kDimmer) stays still over the whole screen meanwhile, fading in as
// the panel comes and out as it goes, the same for every panel.
inline constexpr std::string_view kDimmer = "Shade";
inline constexpr float kDimSeconds = 0.15f;
void slideIn(Tweens& tweens, Object* o, float restX);
// Slides the object out of sight, then, `backAfter` seconds later, puts it back at restX so
// that it is ready for the next slide-in.
void slideOut(Tweens& tweens, Object* o, float restX, float backAfter);
// The adverts panel and its button panel, which the main menu and the settings menu share: the
// buttons come in with the panel and go back to their place a little after it.
void showAdsPanel(Tweens& tweens, Object* panel, float panelX, Object* buttons, float buttonsX);
void hideAdsPanel(Tweens& tweens, Object* panel, float panelX, Object* buttons, float buttonsX);
// Hides a UI element at once and fades it in over kAppearSeconds after `delay`, when its entry
// move begins: until then it waits unseen wherever the entry placed it.
inline constexpr float kAppearSeconds = 0.12f;
void appear(Tweens& tweens, Object* o, float delay);
// Fades in like appear() and grows from a little smaller to its size with a slight overshoot.
void popIn(Tweens& tweens, Object* o, float delay);
// One full turn about Z in two halves, over kSpinSeconds. While it turns the control shrinks to
// kSpinScale of its size, so its corners stay inside its own row and never sweep over the
// controls above and below it.
inline constexpr float kSpinSeconds = 0.4f;
inline constexpr float kSpinScale = 0.28f;
void spin(Tweens& tweens, Object* o);
// Scales the object to 0.9 of its current size and back, without end.
void pulse(Tweens& tweens, Object* o, float delay, Ease ease = Ease::Linear);
// A copy of the sound template at the object's place.
void impact(EngineAccess& engine, const Template& sound, const Object& at);

}  // namespace bt::menu
