#include "engine/services/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/services/menu_music.h"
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

// Effects: each is a few tones laid over each other. The low thumps glide down into the sub
// bass, their upper start is what a phone's small speaker carries.
constexpr Tone kImpact[] = {
    {Wave::Sine, 0, 0.24f, 160, 52, 1.0f, 16},        // the block's weight
    {Wave::Triangle, 0, 0.08f, 420, 260, 0.45f, 40},  // its wooden knock
    {Wave::Noise, 0, 0.06f, 3500, 700, 0.35f, 55},    // grit
};
constexpr Tone kExplosion[] = {
    {Wave::Sine, 0, 0.7f, 120, 36, 1.0f, 6},            // thump
    {Wave::Noise, 0, 0.16f, 7000, 1800, 0.8f, 22},      // crack
    {Wave::Noise, 0.01f, 1.0f, 1100, 140, 0.9f, 3.6f},  // rumble
    {Wave::Triangle, 0, 0.12f, 900, 420, 0.25f, 30},    // the mark's bright pop
};
// The computer's mark: the same weight, but a falling synthetic zap instead of the crack.
constexpr Tone kCpuExplosion[] = {
    {Wave::Sine, 0, 0.7f, 100, 32, 1.0f, 6},
    {Wave::Square, 0, 0.3f, 620, 150, 0.45f, 9},
    {Wave::Sine, 0, 0.3f, 1240, 300, 0.3f, 12},
    {Wave::Noise, 0.02f, 0.9f, 700, 120, 0.7f, 4},
};
// Stingers in C: a rising major fanfare, a sliding fall, an open fifth that takes no side.
constexpr Tone kWin[] = {
    {Wave::Square, 0, 0.12f, 523.25f, 523.25f, 0.3f, 4},
    {Wave::Square, 0.11f, 0.12f, 659.25f, 659.25f, 0.3f, 4},
    {Wave::Square, 0.22f, 0.12f, 783.99f, 783.99f, 0.3f, 4},
    {Wave::Triangle, 0.33f, 0.75f, 1046.5f, 1046.5f, 0.5f, 2.5f},
    {Wave::Triangle, 0.33f, 0.75f, 1318.5f, 1318.5f, 0.35f, 2.5f},
    {Wave::Triangle, 0.33f, 0.75f, 261.63f, 261.63f, 0.5f, 2.5f},
    {Wave::Sine, 0.33f, 0.3f, 130, 60, 0.7f, 12},
    {Wave::Noise, 0.33f, 0.5f, 9000, 6000, 0.15f, 6},  // shimmer
};
constexpr Tone kLose[] = {
    {Wave::Triangle, 0, 0.26f, 392.0f, 392.0f, 0.5f, 1},
    {Wave::Triangle, 0.27f, 0.26f, 369.99f, 369.99f, 0.5f, 1},
    {Wave::Triangle, 0.54f, 0.26f, 349.23f, 349.23f, 0.5f, 1},
    {Wave::Triangle, 0.81f, 0.7f, 329.63f, 311.13f, 0.55f, 2},
    {Wave::Sine, 0.81f, 0.7f, 82.41f, 77.78f, 0.6f, 2},
};
constexpr Tone kDraw[] = {
    {Wave::Triangle, 0, 0.22f, 392.0f, 392.0f, 0.5f, 3},
    {Wave::Triangle, 0.24f, 0.5f, 392.0f, 392.0f, 0.45f, 3},
    {Wave::Triangle, 0.24f, 0.5f, 587.33f, 587.33f, 0.4f, 3},
    {Wave::Sine, 0.24f, 0.5f, 196.0f, 196.0f, 0.4f, 3},
};
// The purchase rings like a till: a quick climb to a bright held chord.
constexpr Tone kSuccess[] = {
    {Wave::Sine, 0, 0.08f, 1046.5f, 1046.5f, 0.5f, 8},
    {Wave::Sine, 0.06f, 0.08f, 1318.5f, 1318.5f, 0.5f, 8},
    {Wave::Sine, 0.12f, 0.08f, 1568.0f, 1568.0f, 0.5f, 8},
    {Wave::Square, 0.18f, 0.45f, 2093.0f, 2093.0f, 0.22f, 7},
    {Wave::Triangle, 0.18f, 0.45f, 1046.5f, 1046.5f, 0.45f, 6},
    {Wave::Noise, 0.18f, 0.2f, 10000, 8000, 0.12f, 14},
};
// A refusal is two low buzzes, the second lower: short, and not as sad as losing a match.
constexpr Tone kError[] = {
    {Wave::Square, 0, 0.09f, 196.0f, 190.0f, 0.6f, 4},
    {Wave::Square, 0.12f, 0.16f, 155.56f, 150.0f, 0.6f, 4},
};
constexpr Tone kClick[] = {
    {Wave::Sine, 0, 0.04f, 1500, 900, 0.8f, 70},
    {Wave::Noise, 0, 0.012f, 6000, 3000, 0.3f, 0},
};
constexpr Tone kCoin[] = {
    {Wave::Square, 0, 0.07f, 987.77f, 987.77f, 0.4f, 0},
    {Wave::Square, 0.07f, 0.35f, 1318.5f, 1318.5f, 0.4f, 9},
    {Wave::Sine, 0.07f, 0.35f, 2637.0f, 2637.0f, 0.2f, 12},
};

}  // namespace

struct ClipRecipe {
  std::string_view name;
  float seconds;
  float peak;  // every clip is scaled to its own peak, so the mix stays balanced
  std::span<const Tone> tones;
  std::vector<Tone> (*compose)() = nullptr;  // for a clip too long to write out by hand
  // Made and kept at a fraction of the rate: the music needs no top octave, and it would
  // otherwise cost more than all the effects together.
  int rateDivisor = 1;
};

namespace {

constexpr ClipRecipe kRecipes[] = {
    {"impact", 0.24f, 0.8f, kImpact},
    {"explosion", 1.05f, 0.95f, kExplosion},
    {"cpu-explosion", 0.95f, 0.95f, kCpuExplosion},
    {"win", 1.1f, 0.8f, kWin},
    {"lose", 1.55f, 0.75f, kLose},
    {"draw", 0.76f, 0.7f, kDraw},
    {"success", 0.65f, 0.8f, kSuccess},
    {"error", 0.3f, 0.6f, kError},
    {"click", 0.04f, 0.45f, kClick},
    {"coin", 0.43f, 0.6f, kCoin},
    {"menu-music", kMenuMusicSeconds, 0.55f, {}, composeMenuMusic, 2},
};
static_assert(std::size(kRecipes) == kClipNames.size());

}  // namespace

ClipSynth::ClipSynth(std::string_view clip, int sampleRate) : noise_(kNoiseSeed) {
  if (sampleRate <= 0) return;
  for (const ClipRecipe& r : kRecipes) {
    if (r.name != clip) continue;
    recipe_ = &r;
    rate_ = std::max(1, sampleRate / r.rateDivisor);
    out_.assign(static_cast<std::size_t>(r.seconds * static_cast<float>(rate_)), 0.0f);
    if (r.compose) composed_ = r.compose();
    return;
  }
}

bool ClipSynth::makePiece() {
  if (finished_ || !recipe_) return true;
  const ClipRecipe& r = *recipe_;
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

std::optional<SynthClip> synthesizeClip(std::string_view clip, int sampleRate) {
  ClipSynth synth(clip, sampleRate);
  if (!synth.known()) return std::nullopt;
  while (!synth.makePiece()) {
  }
  return synth.take();
}

}  // namespace bt
