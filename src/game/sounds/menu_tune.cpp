#include "game/sounds/menu_tune.h"

#include <cmath>
#include <cstddef>

namespace bt {

namespace {

constexpr float kEighth = 0.25f;
constexpr int kEighthsPerBar = 8;

float hz(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

// A triad by its bass note and the semitones of its third and fifth above it.
struct Chord {
  int root;
  int third;
  int fifth;
};

// Two four-bar phrases; the second turns to E minor so the tune does not answer itself twice,
// and both end on G, which leads back into the C of the first bar.
constexpr Chord kBars[] = {{48, 4, 7}, {45, 3, 7}, {41, 4, 7}, {43, 4, 7},
                           {48, 4, 7}, {40, 3, 7}, {41, 4, 7}, {43, 4, 7}};
static_assert(std::size(kBars) * kEighthsPerBar * kEighth == kMenuTuneSeconds);

// Where in the bar a note starts and how many eighths it holds.
struct Step {
  int eighth;
  int eighths;
  int note;  // semitones above the chord's root for the bass, a MIDI note for the melody
};

// Plucked short, which gives the bar its bounce.
constexpr Step kBass[] = {{0, 1, 0}, {3, 1, 0}, {4, 1, 7}, {6, 1, 12}, {7, 1, 7}};
// Which of root, third, fifth and octave the arpeggio plays on each eighth.
constexpr int kArpeggio[kEighthsPerBar] = {0, 1, 2, 3, 2, 1, 2, 1};

struct MelodyNote {
  int bar;
  Step step;
};

constexpr MelodyNote kMelody[] = {
    {0, {0, 2, 76}}, {0, {2, 2, 79}}, {0, {4, 3, 84}},                   // C
    {1, {0, 2, 81}}, {1, {2, 1, 79}}, {1, {3, 1, 76}}, {1, {4, 4, 72}},  // Am
    {2, {0, 2, 77}}, {2, {2, 2, 81}}, {2, {4, 2, 79}}, {2, {6, 2, 77}},  // F
    {3, {0, 3, 74}}, {3, {3, 1, 71}}, {3, {4, 3, 74}},                   // G
    {4, {0, 1, 76}}, {4, {1, 1, 79}}, {4, {2, 2, 84}}, {4, {4, 1, 83}}, {4, {5, 1, 84}},
    {4, {6, 2, 86}},                                                                      // C
    {5, {0, 3, 83}}, {5, {3, 1, 79}}, {5, {4, 4, 76}},                                    // Em
    {6, {0, 1, 77}}, {6, {1, 1, 76}}, {6, {2, 2, 74}}, {6, {4, 2, 72}}, {6, {6, 2, 74}},  // F
    {7, {0, 4, 79}}, {7, {4, 2, 74}}, {7, {6, 2, 71}},                                    // G
};

// The beat, the same in every bar: a soft kick on one and three, a snap on two and four,
// a tick between.
constexpr Tone kBeat[] = {
    {Wave::Sine, 0, 0.12f, 120, 45, 0.45f, 20},
    {Wave::Sine, 4 * kEighth, 0.12f, 120, 45, 0.45f, 20},
    {Wave::Noise, 2 * kEighth, 0.1f, 2500, 1500, 0.1f, 30},
    {Wave::Noise, 6 * kEighth, 0.1f, 2500, 1500, 0.1f, 30},
    {Wave::Noise, 1 * kEighth, 0.03f, 8000, 6000, 0.05f, 60},
    {Wave::Noise, 3 * kEighth, 0.03f, 8000, 6000, 0.05f, 60},
    {Wave::Noise, 5 * kEighth, 0.03f, 8000, 6000, 0.05f, 60},
    {Wave::Noise, 7 * kEighth, 0.03f, 8000, 6000, 0.05f, 60},
};

Tone held(Wave wave, float start, int eighths, int midiNote, float gain, float decay) {
  const float f = hz(midiNote);
  return {wave, start, static_cast<float>(eighths) * kEighth - 0.03f, f, f, gain, decay};
}

}  // namespace

std::vector<Tone> composeMenuTune() {
  std::vector<Tone> tones;
  constexpr float kBar = kEighthsPerBar * kEighth;
  for (std::size_t bar = 0; bar < std::size(kBars); ++bar) {
    const Chord& chord = kBars[bar];
    const float at = static_cast<float>(bar) * kBar;
    for (const Step& s : kBass)
      tones.push_back(held(Wave::Triangle, at + static_cast<float>(s.eighth) * kEighth, s.eighths,
                           chord.root + s.note, 0.34f, 5));
    // The arpeggio sits in the octave above middle A whatever the chord, so it never jumps.
    const int base = 57 + (chord.root - 57 + 120) % 12;
    const int tones4[] = {0, chord.third, chord.fifth, 12};
    for (int e = 0; e < kEighthsPerBar; ++e)
      tones.push_back({Wave::Sine, at + static_cast<float>(e) * kEighth, 0.13f,
                       hz(base + tones4[kArpeggio[e]]), hz(base + tones4[kArpeggio[e]]), 0.16f,
                       12});
    for (Tone beat : kBeat) {
      beat.start += at;
      tones.push_back(beat);
    }
  }
  for (const MelodyNote& m : kMelody)
    tones.push_back(
        held(Wave::Triangle,
             static_cast<float>(m.bar) * kBar + static_cast<float>(m.step.eighth) * kEighth,
             m.step.eighths, m.step.note, 0.3f, 1.2f));
  return tones;
}

}  // namespace bt
