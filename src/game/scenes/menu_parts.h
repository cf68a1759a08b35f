#pragma once
#include <string>

#include "engine/core/object_template.h"
#include "engine/ui/builders.h"

// Pieces the main menu and the settings menu both carry.
namespace bt::menu_parts {

// The thud of a menu element landing: a sound object that plays once and clears itself away.
Template impactSound();

// Big faint marks drifting behind a menu screen, under "MenuDecor".
Object& decor(EngineAccess& engine, Object& canvas);

// A panel over the whole screen: a shade that dims the screen and keeps the pointer from
// everything behind it, and in front of it the box that holds the panel's content.
struct Modal {
  Object* panel;  // shown, hidden and slid as a whole
  Object* box;    // the content's parent
};
Modal modal(Object& canvas, std::string name, ui::ElementSpec box);

struct AdsPanel {
  Object* panel;    // "AdsPanel", hidden until opened
  Object* buttons;  // "AdsButtonPanel" in its box: "WatchAdButton" and "CloseAdsButton"
  Button* watch;
  Button* close;
};
// The panel that offers a rewarded advert for coins; it is built last so it lies over the rest.
AdsPanel adsPanel(Object& canvas);
// The breathing button that opens it.
Button& adsButton(Object& canvas, ui::ElementSpec at);

// Binds the adverts panel to the screen's entry animation, which slides it, and to the behaviour
// that shows and hides it (`opener`, with OpenAdsPanel and CloseAdsPanel).
template <class Anim, class Opener>
void wireAdsPanel(const AdsPanel& p, Button& open, Anim& anim, Opener& opener) {
  opener.adsPanel = anim.adsPanel = p.panel;
  anim.adsbtnpanel = p.buttons;
  anim.posAdsPan = p.panel->transform().localPosition();
  anim.posadsbtnpanel = p.buttons->transform().localPosition();
  open.bind(opener, "OpenAdsPanel");
  open.bind(anim, "ShowADsPan");
  p.close->bind(anim, "HideADsPan");
  p.close->bind(opener, "CloseAdsPanel");
}

}  // namespace bt::menu_parts
