#include "game/sounds/sound_book.h"

#include <iterator>

#include "engine/services/synth_tone.h"
#include "game/sounds/menu_tune.h"

namespace bt {

namespace {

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

// Every clip of the game, by the name it is played by: how long it is, the peak it is scaled to
// and its tones. A new sound is a row here and its tones above.
constexpr SoundRecipe kSounds[] = {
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
    {"menu-music", kMenuTuneSeconds, 0.55f, {}, composeMenuTune, 2},
};

}  // namespace

SoundBook soundBook() { return kSounds; }

}  // namespace bt
