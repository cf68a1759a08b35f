#include "engine/services/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bt {

namespace {

constexpr float kTau = 6.28318530718f;

enum class Wave { Sine, Square, Triangle };

// One tone of a melody: frequency (0 = rest), start and length in seconds.
struct Note {
  float hz;
  float start;
  float length;
};

// A tiny deterministic noise source, so every run makes the same explosion.
class Noise {
 public:
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x1234567u;
};

float wave(Wave w, float phase) {
  switch (w) {
    case Wave::Square:
      return std::sin(phase) >= 0 ? 0.6f : -0.6f;
    case Wave::Triangle:
      return 2.0f / 3.14159265f * std::asin(std::sin(phase));
    case Wave::Sine:
      break;
  }
  return std::sin(phase);
}

// Short attack and release so that notes never click.
float envelope(float t, float length) {
  constexpr float kAttack = 0.008f;
  const float release = std::min(0.08f, length * 0.4f);
  if (t < kAttack) return t / kAttack;
  if (t > length - release) return std::max(0.0f, (length - t) / release);
  return 1;
}

void addNotes(std::vector<float>& out, int rate, const Note* notes, std::size_t count, Wave w,
              float gain) {
  for (std::size_t n = 0; n < count; ++n) {
    const Note& note = notes[n];
    if (note.hz <= 0) continue;
    const auto first = static_cast<std::size_t>(note.start * static_cast<float>(rate));
    const auto length = static_cast<std::size_t>(note.length * static_cast<float>(rate));
    for (std::size_t k = 0; k < length && first + k < out.size(); ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(rate);
      out[first + k] += gain * envelope(t, note.length) * wave(w, kTau * note.hz * t);
    }
  }
}

std::vector<float> silence(float seconds, int rate) {
  return std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.0f);
}

// A falling thump with a little grit on top: a mark landing on its block.
std::vector<float> impact(int rate) {
  auto out = silence(0.22f, rate);
  Noise noise;
  float phase = 0;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(rate);
    phase += kTau * (140.0f - 260.0f * t) / static_cast<float>(rate);
    const float body = std::sin(phase) * std::exp(-t * 18.0f);
    const float grit = noise.next() * std::exp(-t * 60.0f) * 0.35f;
    out[k] = 0.9f * body + grit;
  }
  return out;
}

// Low-passed noise with a long tail and a sub-bass drop.
std::vector<float> explosion(int rate) {
  auto out = silence(1.1f, rate);
  Noise noise;
  float low = 0, phase = 0;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(rate);
    const float cutoff = 0.25f * std::exp(-t * 3.0f) + 0.02f;
    low += cutoff * (noise.next() - low);
    phase += kTau * (70.0f - 30.0f * t) / static_cast<float>(rate);
    const float attack = std::min(1.0f, t / 0.005f);
    out[k] = attack * std::exp(-t * 3.2f) * (1.6f * low + 0.5f * std::sin(phase));
  }
  return out;
}

std::vector<float> melody(int rate, float seconds, const Note* notes, std::size_t count, Wave w,
                          float gain) {
  auto out = silence(seconds, rate);
  addNotes(out, rate, notes, count, w, gain);
  return out;
}

std::vector<float> win(int rate) {
  static constexpr Note kNotes[] = {{523.25f, 0.0f, 0.13f},
                                    {659.25f, 0.12f, 0.13f},
                                    {783.99f, 0.24f, 0.13f},
                                    {1046.5f, 0.36f, 0.5f},
                                    {783.99f, 0.36f, 0.5f}};
  return melody(rate, 0.9f, kNotes, std::size(kNotes), Wave::Square, 0.3f);
}

std::vector<float> lose(int rate) {
  static constexpr Note kNotes[] = {{392.0f, 0.0f, 0.28f},
                                    {369.99f, 0.28f, 0.28f},
                                    {349.23f, 0.56f, 0.28f},
                                    {329.63f, 0.84f, 0.7f}};
  return melody(rate, 1.6f, kNotes, std::size(kNotes), Wave::Triangle, 0.55f);
}

std::vector<float> draw(int rate) {
  static constexpr Note kNotes[] = {
      {440.0f, 0.0f, 0.25f}, {440.0f, 0.3f, 0.45f}, {554.37f, 0.3f, 0.45f}};
  return melody(rate, 0.8f, kNotes, std::size(kNotes), Wave::Sine, 0.4f);
}

std::vector<float> click(int rate) {
  static constexpr Note kNotes[] = {{1800.0f, 0.0f, 0.03f}};
  return melody(rate, 0.05f, kNotes, std::size(kNotes), Wave::Sine, 0.5f);
}

// Four bars of a cheerful tune over a bass line; the service loops it, so it ends where it began.
std::vector<float> menuMusic(int rate) {
  constexpr float kBeat = 0.3f;
  static constexpr float kTune[] = {523.25f, 659.25f, 783.99f, 659.25f, 698.46f, 880.0f,
                                    783.99f, 0.0f,    659.25f, 587.33f, 523.25f, 587.33f,
                                    659.25f, 523.25f, 587.33f, 0.0f};
  static constexpr float kBass[] = {130.81f, 174.61f, 130.81f, 196.0f};
  std::vector<Note> tune, bass;
  for (std::size_t k = 0; k < std::size(kTune); ++k)
    tune.push_back({kTune[k], static_cast<float>(k) * kBeat, kBeat * 0.9f});
  for (std::size_t k = 0; k < std::size(kBass); ++k)
    bass.push_back({kBass[k], static_cast<float>(k) * 4 * kBeat, 4 * kBeat * 0.95f});
  auto out = silence(static_cast<float>(std::size(kTune)) * kBeat, rate);
  addNotes(out, rate, tune.data(), tune.size(), Wave::Triangle, 0.3f);
  addNotes(out, rate, bass.data(), bass.size(), Wave::Sine, 0.3f);
  return out;
}

struct Recipe {
  std::string_view name;
  std::vector<float> (*make)(int rate);
};

constexpr Recipe kRecipes[] = {{"impact", impact},       {"explosion", explosion}, {"win", win},
                               {"lose", lose},           {"draw", draw},           {"click", click},
                               {"menu-music", menuMusic}};
static_assert(std::size(kRecipes) == kClipNames.size());

}  // namespace

std::optional<std::vector<float>> synthesizeClip(std::string_view clip, int sampleRate) {
  if (sampleRate <= 0) return std::nullopt;
  for (const Recipe& r : kRecipes)
    if (r.name == clip) {
      auto samples = r.make(sampleRate);
      for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
      return samples;
    }
  return std::nullopt;
}

}  // namespace bt
