#pragma once
#include "engine/core/engine.h"
#include "engine/ui/builders.h"

// Pieces the main menu and the settings menu both carry.
namespace bt::menu_parts {

// The thud of a menu element landing: a sound object that plays once and clears itself away.
Template impactSound();

struct AdsPanel {
  Object* panel;    // "AdsPanel", hidden until opened
  Object* buttons;  // "AdsButtonPanel" inside it: "WatchAdButton" and "CloseAdsButton"
  Button* watch;
  Button* close;
};
// The panel that offers a rewarded advert for coins; it is built last so it lies over the rest.
AdsPanel adsPanel(Object& canvas);
// The breathing button that opens it.
Button& adsButton(Object& canvas, ui::ElementSpec at);

}  // namespace bt::menu_parts
