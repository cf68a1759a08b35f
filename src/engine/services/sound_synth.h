#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace bt {

// The game's sounds are made in code, so there are no sound files to ship or to lose. Every
// audio service, silent or not, knows the same clip names.
inline constexpr std::array<std::string_view, 11> kClipNames{
    "impact",  "explosion", "cpu-explosion", "win",  "lose",      "draw",
    "success", "error",     "click",         "coin", "menu-music"};

inline constexpr int kSynthSampleRate = 44100;

// A clip's mono samples in −1 … 1 and the rate they are at.
struct SynthClip {
  std::vector<float> samples;
  int sampleRate = 0;
};

// A named clip for playing at `sampleRate`; empty for an unknown name. A clip with no top octave
// (the music) comes at a fraction of that rate: the player stretches it back as it plays, which
// costs nothing, where samples made at the full rate would cost their memory for the whole run.
std::optional<SynthClip> synthesizeClip(std::string_view clip, int sampleRate = kSynthSampleRate);

}  // namespace bt
