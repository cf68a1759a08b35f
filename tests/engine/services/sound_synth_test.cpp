#include "engine/services/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/menu_music.h"

namespace bt {
namespace {

TEST(SoundSynth, EveryClipIsAudibleWithinFullScaleAndShort) {
  for (std::string_view name : kClipNames) {
    const auto clip = synthesizeClip(name, 22050);
    ASSERT_TRUE(clip) << name;
    ASSERT_FALSE(clip->samples.empty()) << name;
    const double seconds = double(clip->samples.size()) / clip->sampleRate;
    EXPECT_LT(seconds, name == "menu-music" ? 20 : 2) << name << " is too long for its kind";
    float peak = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s)) << name;
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_GT(peak, 0.1f) << name << " is nearly silent";
  }
}

// A loop that does not end where it starts clicks at every turn.
TEST(SoundSynth, MenuMusicEndsAndStartsSilentSoItLoopsWithoutAClick) {
  const auto music = synthesizeClip("menu-music");
  ASSERT_TRUE(music);
  EXPECT_LT(std::abs(music->samples.front()), 0.01f);
  EXPECT_LT(std::abs(music->samples.back()), 0.02f);
}

// A clip kept at a lower rate than asked lasts as long as at the full one: played at the rate it
// names, the music neither races nor drags, whatever the device's rate.
TEST(SoundSynth, EveryClipLastsItsLengthAtAnyDeviceRate) {
  for (std::string_view name : kClipNames)
    for (const int rate : {22050, 44100, 48000}) {
      const auto atRate = synthesizeClip(name, rate), atCd = synthesizeClip(name, 44100);
      ASSERT_TRUE(atRate && atCd) << name;
      EXPECT_LE(atRate->sampleRate, rate) << name;
      EXPECT_NEAR(double(atRate->samples.size()) / atRate->sampleRate,
                  double(atCd->samples.size()) / atCd->sampleRate, 0.001)
          << name << " at " << rate;
    }
  const auto music = synthesizeClip("menu-music", 48000);
  EXPECT_NEAR(double(music->samples.size()) / music->sampleRate, kMenuMusicSeconds, 0.001);
}

TEST(SoundSynth, UnknownNamesAndBadRatesMakeNothing) {
  EXPECT_FALSE(synthesizeClip("trumpet"));
  EXPECT_FALSE(synthesizeClip("win", 0));
}

}  // namespace
}  // namespace bt
