#pragma once
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/services/sound_synth.h"

namespace bt {

struct PageSettings {
  const char* canvas = "#canvas";  // the element the game draws on and takes touches from
  SoundBook sounds;                // every clip the game plays
};

// The game in a browser page: a WebGL 2 context on a canvas that fills the page at the device's
// pixel ratio, touch, mouse and the back gesture or Escape as input, sound through the browser's
// OpenAL started by the first touch, and the game held while the page is in the background.
// Null with the reason when the browser has no WebGL 2.
std::unique_ptr<Platform> makeWebPlatform(const PageSettings& settings, std::string& whyNot);

}  // namespace bt
