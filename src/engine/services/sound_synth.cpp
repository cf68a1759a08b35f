#include "engine/services/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/services/synth_tone.h"

namespace bt {

namespace {

// A tiny deterministic noise source, so every run makes the same explosion. Its state is the
// clip's, which goes on from tone to tone.
constexpr std::uint32_t kNoiseSeed = 0x1234567u;
class Noise {
 public:
  explicit Noise(std::uint32_t& state) : state_(state) {}
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t& state_;
};

// One cycle of the wave at `phase` in 0 … 1. The sine is a parabola with one correction, far
// cheaper than the library's and within 0.1 % of it: the whole bank is made at every start.
float shape(Wave w, float phase) {
  switch (w) {
    case Wave::Triangle:
      return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::Square:
      return phase < 0.5f ? 0.5f : -0.5f;
    case Wave::Sine:
    case Wave::Noise:
      break;
  }
  const float x =
      phase < 0.5f ? 16.0f * phase * (0.5f - phase) : -16.0f * (phase - 0.5f) * (1.0f - phase);
  return x + 0.225f * (x * std::abs(x) - x);
}

// Adds one tone to the clip. Its pitch (the cut-off for noise) glides from `hz` to `endHz`, its
// level falls at `decay` per second, and a short attack and release keep it from clicking.
void render(std::vector<float>& out, float rate, const Tone& tone, Noise noise) {
  const auto first = static_cast<std::size_t>(tone.start * rate);
  if (first >= out.size()) return;
  const std::size_t n = std::min(static_cast<std::size_t>(tone.length * rate), out.size() - first);
  if (n < 4) return;
  const float attack = std::max(1.0f, (tone.wave == Wave::Noise ? 0.0008f : 0.004f) * rate);
  const float release = std::max(1.0f, std::min(0.04f * rate, 0.3f * static_cast<float>(n)));
  const float glide =
      tone.endHz == tone.hz ? 1 : std::pow(tone.endHz / tone.hz, 1.0f / static_cast<float>(n));
  const float fall = std::exp(-tone.decay / rate);
  constexpr float kTau = 6.2831853f;
  const float step = tone.hz / rate;
  const std::size_t releaseFrom = n - static_cast<std::size_t>(release);
  float cycles = step, level = tone.gain, phase = 0, low = 0;
  float* at = out.data() + first;
  for (std::size_t k = 0; k < n; ++k) {
    float gate = 1;
    if (static_cast<float>(k) < attack) gate = static_cast<float>(k) / attack;
    if (k > releaseFrom) gate = static_cast<float>(n - k) / release;
    float s;
    if (tone.wave == Wave::Noise) {
      // One-pole low pass; the factor keeps its loudness the same whatever the cut-off.
      const float a = std::min(1.0f, kTau * cycles);
      low += a * (noise.next() - low);
      s = low * std::sqrt((2.0f - a) / a) * 0.58f;
    } else {
      s = shape(tone.wave, phase);
      phase += cycles;
      if (phase >= 1) phase -= 1;
    }
    at[k] += level * gate * s;
    level *= fall;
    cycles *= glide;
  }
}

}  // namespace

const SoundRecipe* findSound(SoundBook book, std::string_view name) {
  for (const SoundRecipe& r : book)
    if (r.name == name) return &r;
  return nullptr;
}

ClipSynth::ClipSynth(const SoundRecipe& recipe, int sampleRate)
    : recipe_(recipe), noise_(kNoiseSeed) {
  if (sampleRate <= 0) return;
  rate_ = std::max(1, sampleRate / recipe.rateDivisor);
  out_.assign(static_cast<std::size_t>(recipe.seconds * static_cast<float>(rate_)), 0.0f);
  if (recipe.compose) composed_ = recipe.compose();
}

bool ClipSynth::makePiece() {
  if (finished_ || !makes()) return true;
  const SoundRecipe& r = recipe_;
  const std::span<const Tone> tones = r.compose ? std::span<const Tone>(composed_) : r.tones;
  if (nextTone_ < tones.size()) {
    const std::size_t end = std::min(tones.size(), nextTone_ + kTonesPerPiece);
    const auto rate = static_cast<float>(rate_);
    for (; nextTone_ < end; ++nextTone_) render(out_, rate, tones[nextTone_], Noise(noise_));
    return false;
  }
  float peak = 0;
  for (const float x : out_) peak = std::max(peak, std::abs(x));
  if (peak > 0)
    for (float& x : out_) x *= r.peak / peak;
  finished_ = true;
  return true;
}

std::optional<SynthClip> synthesizeClip(const SoundRecipe& recipe, int sampleRate) {
  ClipSynth synth(recipe, sampleRate);
  if (!synth.makes()) return std::nullopt;
  while (!synth.makePiece()) {
  }
  return synth.take();
}

}  // namespace bt
