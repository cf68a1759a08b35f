#pragma once
#include "engine/services/sound_synth.h"

namespace bt {

// Every sound of the game, one row each, for the audio service to make and play by name.
SoundBook soundBook();

}  // namespace bt
