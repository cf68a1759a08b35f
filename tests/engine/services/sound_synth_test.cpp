#include "engine/services/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace bt {
namespace {

constexpr Tone kBeep[] = {{Wave::Sine, 0, 0.1f, 880, 880, 1, 4}};
constexpr SoundRecipe kBook[] = {{"beep", 0.12f, 0.5f, kBeep}, {"hum", 0.3f, 0.4f, kBeep, {}, 2}};

TEST(SoundSynth, FindsARecipeByItsNameAndNothingForAnotherName) {
  EXPECT_EQ(findSound(kBook, "hum"), &kBook[1]);
  EXPECT_EQ(findSound(kBook, "trumpet"), nullptr);
  EXPECT_EQ(findSound({}, "beep"), nullptr);
}

// Scaled to its recipe's peak; a clip kept at a fraction of the rate lasts as long as at the
// full one.
TEST(SoundSynth, AClipReachesItsPeakAndLastsItsLengthAtAnyRate) {
  for (const SoundRecipe& recipe : kBook)
    for (const int rate : {22050, 44100, 48000}) {
      const auto clip = synthesizeClip(recipe, rate);
      ASSERT_TRUE(clip) << recipe.name;
      EXPECT_EQ(clip->sampleRate, rate / recipe.rateDivisor) << recipe.name;
      EXPECT_NEAR(double(clip->samples.size()) / clip->sampleRate, recipe.seconds, 0.001);
      float peak = 0;
      for (float s : clip->samples) peak = std::max(peak, std::abs(s));
      EXPECT_FLOAT_EQ(peak, recipe.peak) << recipe.name << " at " << rate;
    }
}

TEST(SoundSynth, ARateThatIsNotPositiveMakesNothing) {
  EXPECT_FALSE(synthesizeClip(kBook[0], 0));
  EXPECT_FALSE(synthesizeClip(kBook[0], -44100));
}

}  // namespace
}  // namespace bt
