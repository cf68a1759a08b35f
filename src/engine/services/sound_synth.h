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

// Mono samples in −1 … 1 of a named clip at the given rate; empty for an unknown name.
std::optional<std::vector<float>> synthesizeClip(std::string_view clip,
                                                 int sampleRate = kSynthSampleRate);

}  // namespace bt
