#include "engine/services/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bt {
namespace {

TEST(SoundSynth, EveryClipIsAudibleWithinFullScaleAndShort) {
  for (std::string_view name : kClipNames) {
    const auto clip = synthesizeClip(name, 22050);
    ASSERT_TRUE(clip) << name;
    ASSERT_FALSE(clip->empty()) << name;
    const std::size_t longest = name == "menu-music" ? 22050u * 20 : 22050u * 2;
    EXPECT_LT(clip->size(), longest) << name << " is too long to be an effect or a loop";
    float peak = 0;
    for (float s : *clip) {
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
  EXPECT_LT(std::abs(music->front()), 0.01f);
  EXPECT_LT(std::abs(music->back()), 0.02f);
}

TEST(SoundSynth, UnknownNamesAndBadRatesMakeNothing) {
  EXPECT_FALSE(synthesizeClip("trumpet"));
  EXPECT_FALSE(synthesizeClip("win", 0));
}

}  // namespace
}  // namespace bt
