#pragma once
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/services/sound_synth.h"

namespace bt {

struct PageSettings {
  const char* canvas = "#canvas";  // the element the game draws on and takes touches from
  // The level a first run starts at: Low. A page cannot ask how fast the phone's GPU is, and at
  // two device pixels to the CSS pixel a phone fills as many pixels as a laptop. Low keeps the
  // shadows and the sharp UI and draws the world at three quarters of the size, a little over half
  // the fragments, which a GPU stretches for next to nothing: a budget phone holds its frame rate
  // without heating up, and a player with a better one raises the level in the menu, where it is
  // saved. A software GL pays a full pass for the stretch, so there the saving is small; the
  // level is chosen for the phones, not for it.
  int preferredQuality = 1;
  SoundBook sounds;  // every clip the game plays
};

// The game in a browser page: a WebGL 2 context on a canvas that fills the page at the device's
// pixel ratio, touch, mouse and the back gesture or Escape as input, sound through the browser's
// OpenAL started by the first touch, and the game held while the page is in the background.
// Null with the reason when the browser has no WebGL 2.
std::unique_ptr<Platform> makeWebPlatform(const PageSettings& settings, std::string& whyNot);

}  // namespace bt
