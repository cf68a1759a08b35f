// The silent sound service of headless runs keeps what the tests look at, and no more, however
// long the run.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/audio.h"

namespace bt {
namespace {

TEST(RecordingAudio, ALongRunKeepsTheLatestSoundsAndCountsEveryOne) {
  RecordingAudio audio;
  constexpr long kSounds = 10000;  // about ten hours of matches
  for (long k = 0; k < kSounds; ++k) audio.play(k % 2 ? "impact" : "explosion", 1, false);
  audio.setPaused(true);
  const VoiceId music = audio.play("menu-music", 1, true);

  ASSERT_EQ(audio.played().size(), RecordingAudio::kKept);
  EXPECT_EQ(audio.played().back().clip, "menu-music");
  EXPECT_TRUE(audio.played().back().loop);
  EXPECT_TRUE(audio.played().back().whilePaused);
  EXPECT_EQ(audio.played().front().clip, "impact") << "the oldest kept is the 64th from the end";
  EXPECT_EQ(audio.timesPlayed("impact"), kSounds / 2);
  EXPECT_EQ(audio.timesPlayed("explosion"), kSounds / 2);
  EXPECT_EQ(audio.timesPlayed("menu-music"), 1);
  EXPECT_EQ(audio.timesPlayed("never"), 0);
  EXPECT_EQ(audio.playedInAll(), kSounds + 1);
  EXPECT_TRUE(audio.playing(music));
  audio.stop(music);
  EXPECT_FALSE(audio.playing(music));
}

}  // namespace
}  // namespace bt
