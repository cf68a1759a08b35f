#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/services/synth_tone.h"

namespace bt {

// How one clip is made: tones laid over each other, or composed by a function for a clip too long
// to write out by hand, then scaled to its own peak so the mix stays balanced.
struct SoundRecipe {
  std::string_view name;
  float seconds;
  float peak;
  std::span<const Tone> tones;
  std::vector<Tone> (*compose)() = nullptr;
  // Made and kept at a fraction of the rate: music needs no top octave, and at the full rate it
  // would cost more memory than all the effects together.
  int rateDivisor = 1;
};

// Every clip a game can play, by name. The sounds are made in code, so there are no sound files
// to ship or to lose; the game hands its book to whichever audio service plays them.
using SoundBook = std::span<const SoundRecipe>;

// The recipe of that name in the book; null for a name it lacks.
const SoundRecipe* findSound(SoundBook book, std::string_view name);

inline constexpr int kSynthSampleRate = 44100;

// A clip's mono samples in −1 … 1 and the rate they are at.
struct SynthClip {
  std::vector<float> samples;
  int sampleRate = 0;
};

// One clip made a few tones at a time, so that a run without threads can make it between its
// frames, each piece a small part of one. A clip with no top octave (music) comes at a fraction
// of the rate asked for: the player stretches it back as it plays, which costs nothing.
class ClipSynth {
 public:
  // Tones laid a piece: the music has two hundred.
  static constexpr std::size_t kTonesPerPiece = 24;
  // Nothing to make at a rate that is not positive.
  ClipSynth(const SoundRecipe& recipe, int sampleRate);
  bool makes() const { return rate_ > 0; }
  // Lays the next tones, or finishes the clip after the last of them; true once it is finished.
  bool makePiece();
  // The finished clip, moved out.
  SynthClip take() { return {std::move(out_), rate_}; }

 private:
  const SoundRecipe& recipe_;
  int rate_ = 0;
  std::vector<Tone> composed_;
  std::vector<float> out_;
  std::size_t nextTone_ = 0;
  std::uint32_t noise_ = 0;
  bool finished_ = false;
};

// The whole clip in one go, as the pieces make it; empty at a rate that is not positive.
std::optional<SynthClip> synthesizeClip(const SoundRecipe& recipe,
                                        int sampleRate = kSynthSampleRate);

}  // namespace bt
