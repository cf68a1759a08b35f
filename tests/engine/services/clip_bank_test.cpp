/*
 * Fills a bank from three small recipes, one piece per call, and collects each finished clip in a
 * map under its name. The same recipes then go through the synthesizer directly, and rate, length
 * and each sample are compared, so the synthesizer is the reference here and its own correctness
 * is not judged.
 */
#include "engine/services/clip_bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <string>

namespace bt {
namespace {

constexpr Tone kTick[] = {{Wave::Noise, 0, 0.02f, 6000, 3000, 0.5f, 0}};
constexpr Tone kBoom[] = {{Wave::Sine, 0, 0.3f, 120, 40, 1, 6},
                          {Wave::Noise, 0, 0.2f, 1000, 200, 0.6f, 4}};
// A composed clip of many tones, so that it takes several pieces.
std::vector<Tone> scale() {
  // Tone k starts at 0.02 * k and lasts 0.05 s, so neighbours overlap; the last ends at 1.18 +
  // 0.05 = 1.23 s, inside the recipe's 1.3 s.
  std::vector<Tone> tones;
  for (int k = 0; k < 60; ++k)
    tones.push_back({Wave::Triangle, 0.02f * float(k), 0.05f, 200.0f + 10.0f * float(k),
                     200.0f + 10.0f * float(k), 0.3f, 2});
  return tones;
}
constexpr SoundRecipe kBook[] = {{"tick", 0.02f, 0.4f, kTick},
                                 {"boom", 0.35f, 0.9f, kBoom},
                                 {"scale", 1.3f, 0.5f, {}, scale, 2}};

// Made a piece at a time, the bank holds what the synthesizer makes in one go, on both channels
// and at the clip's own rate.
TEST(ClipBank, PieceByPieceItHoldsEveryClipAsTheSynthesizerMakesIt) {
  constexpr int kRate = 22050;
  ClipBank bank(kBook, kRate);
  std::map<std::string, ClipBank::Clip> made;
  int pieces = 0;
  while (!bank.made()) {
    // Counts the calls that finish no clip too, and fails the test rather than hanging it if the
    // bank never reports itself made.
    ASSERT_LT(++pieces, 1000) << "the bank never ends";
    if (auto clip = bank.makePiece()) {
      EXPECT_FALSE(made.contains(std::string(clip->name))) << clip->name << " came twice";
      made[std::string(clip->name)] = std::move(*clip);
    }
  }
  EXPECT_FALSE(bank.makePiece()) << "a made bank makes nothing more";
  EXPECT_GT(pieces, static_cast<int>(std::size(kBook)) * 2)
      << "the composed clip alone should be several pieces";
  ASSERT_EQ(made.size(), std::size(kBook));
  for (const SoundRecipe& recipe : kBook) {
    const std::string name(recipe.name);
    const auto synth = synthesizeClip(recipe, kRate);
    ASSERT_TRUE(synth) << name;
    const std::vector<float>& mono = synth->samples;
    // A name missing from the map would insert an empty clip here, which the comparisons below
    // then reject.
    const ClipBank::Clip& clip = made[name];
    EXPECT_EQ(clip.rate, synth->sampleRate) << name;
    const std::vector<std::int16_t>& stereo = clip.stereo;
    ASSERT_EQ(stereo.size(), mono.size() * 2) << name;
    for (std::size_t k = 0; k < mono.size(); ++k) {
      // Full scale is 32000, so boom's peak of 0.9 becomes 28800 in magnitude.
      const auto expected = static_cast<std::int16_t>(std::lround(mono[k] * 32000.0f));
      ASSERT_EQ(stereo[2 * k], expected) << name << " at " << k;
      ASSERT_EQ(stereo[2 * k + 1], expected) << name << " at " << k;
    }
  }
}

}  // namespace
}  // namespace bt
