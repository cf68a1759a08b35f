#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/services/synth_tone.h"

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

struct ClipRecipe;

// One clip made a few tones at a time, so that a run without threads can make it between its
// frames, each piece a small part of one; the samples are synthesizeClip's.
class ClipSynth {
 public:
  // Tones laid a piece: the music has two hundred.
  static constexpr std::size_t kTonesPerPiece = 24;
  // Nothing to make for an unknown name or a rate that is not positive.
  ClipSynth(std::string_view clip, int sampleRate);
  bool known() const { return recipe_ != nullptr; }
  // Lays the next tones, or finishes the clip after the last of them; true once it is finished.
  bool makePiece();
  // The finished clip, moved out.
  SynthClip take() { return {std::move(out_), rate_}; }

 private:
  const ClipRecipe* recipe_ = nullptr;
  int rate_ = 0;
  std::vector<Tone> composed_;
  std::vector<float> out_;
  std::size_t nextTone_ = 0;
  std::uint32_t noise_ = 0;
  bool finished_ = false;
};

}  // namespace bt
