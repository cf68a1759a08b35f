#pragma once
#include <vector>

#include "engine/services/synth_tone.h"

namespace bt {

// Eight bars at 120 beats a minute; the service loops them.
inline constexpr float kMenuTuneSeconds = 16.0f;

// The menu's loop as tones: bass, a plucked arpeggio of each chord, a melody that changes in
// every bar, and a light beat. Every tone ends inside the loop, so the seam never clicks.
std::vector<Tone> composeMenuTune();

}  // namespace bt
