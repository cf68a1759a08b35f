/*
 * Plays the main menu's entry and answers its buttons with spins and sliding panels. On start, an
 * element's current position is taken as its resting place, then it is moved to a starting point
 * and tweened back, so the scene must have placed everything beforehand. The panel methods work
 * from the x of the stored panel positions instead, which must be set before a panel is shown or
 * hidden.
 */
#include "game/settings/AnimMainMenu.h"

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/settings/menu_motion.h"

namespace bt {

namespace {

struct ButtonEntry {
  // A member pointer, so one constant table serves any instance; enterButtons resolves it with
  // this->*.
  Handle<Object> AnimMainMenu::*button;
  float delayX;  // the fly-in from the right
  float startY;  // where the bounce down starts
};

// Top to bottom, each a little later than the one above.
constexpr ButtonEntry kButtonEntries[] = {
    {&AnimMainMenu::vs2p, 0.5f, 810},  {&AnimMainMenu::vscpu, 0.6f, 683},
    {&AnimMainMenu::sett, 0.7f, 546},  {&AnimMainMenu::quit, 0.8f, 448},
    {&AnimMainMenu::rules, 0.9f, 448},
};

}  // namespace

std::span<const Operation> AnimMainMenu::operations() const {
  // The names given to invoke in start must match the strings here, so rename both together.
  static constexpr Operation kOps[] = {
      op<&AnimMainMenu::ImpactSFX>("ImpactSFX"),
      op<&AnimMainMenu::RotateVs2P>("RotateVs2P"),
      op<&AnimMainMenu::RotateVsCPU>("RotateVsCPU"),
      op<&AnimMainMenu::RotateSett>("RotateSett"),
      op<&AnimMainMenu::RotateQuit>("RotateQuit"),
      op<&AnimMainMenu::RotatRules>("RotatRules"),
      op<&AnimMainMenu::ShowRulesPan>("ShowRulesPan"),
      op<&AnimMainMenu::HideRulesPan>("HideRulesPan"),
      op<&AnimMainMenu::ShowADsPan>("ShowADsPan"),
      op<&AnimMainMenu::HideADsPan>("HideADsPan"),
  };
  return kOps;
}

void AnimMainMenu::start() {
  Tweens& tweens = engine().tweens();
  enterButtons();
  // The impact sounds run on fixed delays, not on the tweens' landings. The buttons bounce from
  // 0.5 to 1.5, so changing that timing means changing these by hand.
  invoke("ImpactSFX", 0.5f);
  invoke("ImpactSFX", 0.9f);
  enterTitle();
  invoke("ImpactSFX", 1.5f);
  menu::pulse(tweens, title, 1.5f, Ease::OutExpo);
  menu::pulse(tweens, coinimg, 1.5f);
  if (coinvalue) {
    // Read before the text is moved, or the resting place would be lost. The x is local to the
    // parent: the wallet's slot rests the text at 535 to keep this spring short.
    const float restX = coinvalue->transform().localPosition().x;
    coinvalue->transform().setLocalAxis(0, menu::kOffRight);
    tweens.moveLocal(*coinvalue, Axis::X, restX, 1.6f).after(2).ease(Ease::OutElastic);
  }
  menu::pulse(tweens, AdsBtn, 0);
}

void AnimMainMenu::enterButtons() {
  Tweens& tweens = engine().tweens();
  for (const ButtonEntry& entry : kButtonEntries) {
    Object* o = this->*entry.button;
    // A button the scene left unset is skipped without shifting the others, since each delay comes
    // from its own row.
    if (!o) continue;
    const Vec3 rest = o->transform().localPosition();
    o->transform().setLocalPosition({menu::kOffRight, entry.startY, rest.z});
    tweens.moveLocal(*o, Axis::X, rest.x, 0.7f).after(entry.delayX);
    // X and Y run as separate tweens, and the bounce starts at 0.5 for every button whatever its
    // delayX. The rules button, for example, flies in from 0.9 to 1.6, so it first shows with 0.4
    // of its bounce already gone.
    tweens.moveLocal(*o, Axis::Y, rest.y, 1).after(0.5f).ease(Ease::OutBounce);
    // Waiting at the edge, half on screen and over one another, they would jumble the first
    // frames: each shows up as its fly-in starts.
    menu::appear(tweens, o, entry.delayX);
  }
}

void AnimMainMenu::enterTitle() {
  if (!title) return;
  Tweens& tweens = engine().tweens();
  const Vec3 rest = title->transform().localPosition();
  title->transform().setLocalPosition({6, -737, rest.z});
  tweens.moveLocal(*title, Axis::Y, rest.y, 1.6f).after(1).ease(Ease::OutElastic);
  tweens.moveLocal(*title, Axis::X, rest.x, 1.6f).after(1).ease(Ease::OutElastic);
  // It waits at the bottom, under the lower buttons, until it springs up.
  menu::appear(tweens, title, 1);
}

void AnimMainMenu::ImpactSFX() { menu::impact(engine(), bounceAudio, object()); }

void AnimMainMenu::RotateVs2P() { menu::spin(engine().tweens(), vs2p); }
void AnimMainMenu::RotateVsCPU() { menu::spin(engine().tweens(), vscpu); }
void AnimMainMenu::RotateSett() { menu::spin(engine().tweens(), sett); }
void AnimMainMenu::RotateQuit() { menu::spin(engine().tweens(), quit); }

void AnimMainMenu::RotatRules() {
  menu::spin(engine().tweens(), rules);
  // Unlike the other spins, this one also opens its panel.
  ShowRulesPan();
}

void AnimMainMenu::ShowRulesPan() { menu::slideIn(engine().tweens(), rulesPan, posrulesPan.x); }

void AnimMainMenu::HideRulesPan() {
  menu::slideOut(engine().tweens(), rulesPan, posrulesPan.x, 0.3f);
}

void AnimMainMenu::ShowADsPan() {
  menu::showAdsPanel(engine().tweens(), adsPanel, posAdsPan.x, adsbtnpanel, posadsbtnpanel.x);
}

void AnimMainMenu::HideADsPan() {
  menu::hideAdsPanel(engine().tweens(), adsPanel, posAdsPan.x, adsbtnpanel, posadsbtnpanel.x);
}

}  // namespace bt
