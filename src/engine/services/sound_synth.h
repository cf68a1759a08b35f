#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace bt {

// The game's sounds are made in code, so there are no sound files to ship or to lose. Every
// audio service, silent or not, knows the same clip names.
inline constexpr std::array<std::string_view, 7> kClipNames{
    "impact", "explosion", "win", "lose", "draw", "click", "menu-music"};

inline constexpr int kSynthSampleRate = 44100;

// Mono samples in −1 … 1 of a named clip at the given rate; empty for an unknown name.
std::optional<std::vector<float>> synthesizeClip(std::string_view clip,
                                                 int sampleRate = kSynthSampleRate);

}  // namespace bt
