#include "game/sounds/sound_book.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/sounds/menu_tune.h"

namespace bt {
namespace {

TEST(SoundBook, EveryClipIsAudibleWithinFullScaleAndShort) {
  std::set<std::string_view> names;
  for (const SoundRecipe& recipe : soundBook()) {
    const std::string_view name = recipe.name;
    EXPECT_TRUE(names.insert(name).second) << name << " has two rows";
    const auto clip = synthesizeClip(recipe, 22050);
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
TEST(SoundBook, MenuMusicEndsAndStartsSilentSoItLoopsWithoutAClick) {
  const SoundRecipe* tune = findSound(soundBook(), "menu-music");
  ASSERT_TRUE(tune);
  const auto music = synthesizeClip(*tune);
  ASSERT_TRUE(music);
  EXPECT_LT(std::abs(music->samples.front()), 0.01f);
  EXPECT_LT(std::abs(music->samples.back()), 0.02f);
  EXPECT_NEAR(double(music->samples.size()) / music->sampleRate, kMenuTuneSeconds, 0.001);
}

// A clip kept at a lower rate than asked lasts as long as at the full one: played at the rate it
// names, the music neither races nor drags, whatever the device's rate.
TEST(SoundBook, EveryClipLastsItsLengthAtAnyDeviceRate) {
  for (const SoundRecipe& recipe : soundBook())
    for (const int rate : {22050, 44100, 48000}) {
      const auto atRate = synthesizeClip(recipe, rate), atCd = synthesizeClip(recipe, 44100);
      ASSERT_TRUE(atRate && atCd) << recipe.name;
      EXPECT_LE(atRate->sampleRate, rate) << recipe.name;
      EXPECT_NEAR(double(atRate->samples.size()) / atRate->sampleRate,
                  double(atCd->samples.size()) / atCd->sampleRate, 0.001)
          << recipe.name << " at " << rate;
    }
}

}  // namespace
}  // namespace bt
