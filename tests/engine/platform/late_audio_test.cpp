/*
 * Checks how sounds asked for before the real audio service exists are carried over to it. The
 * tests play, stop and pause through a LateAudio, let its factory make a RecordingAudio, and read
 * there what arrived. Ids given out early must keep working after the opening; loops wait for the
 * full opening, while one-shots are dropped or heard depending on how the sound is opened.
 */
#include "engine/platform/late_audio.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

// A late sound over a recording one, which the test reads once it is open.
class Late : public testing::Test {
 protected:
  // Null until the factory runs; the object belongs to the LateAudio, and this only looks at it.
  RecordingAudio* real = nullptr;
  LateAudio audio{[this] {
    auto r = std::make_unique<RecordingAudio>();
    real = r.get();
    return r;
  }};
};

TEST_F(Late, LoopsFromBeforeTheOpeningPlayOnAndOneShotsAreOver) {
  const VoiceId music = audio.play("menu-music", 0.5f, true);
  const VoiceId click = audio.play("click", 1, false);
  const VoiceId wind = audio.play("wind", 1, true);
  EXPECT_TRUE(audio.playing(music));
  EXPECT_FALSE(audio.playing(click)) << "a one-shot nobody could hear is over";
  audio.stop(wind);
  EXPECT_FALSE(audio.playing(wind));
  audio.setPaused(true);

  audio.open();
  ASSERT_NE(real, nullptr);
  ASSERT_EQ(real->played().size(), 1u) << "only the loop still playing is started";
  EXPECT_EQ(real->played()[0].clip, "menu-music");
  EXPECT_TRUE(real->played()[0].whilePaused) << "the pause asked for before is kept";
  EXPECT_TRUE(audio.playing(music));
  audio.stop(music);
  EXPECT_FALSE(audio.playing(music)) << "an early id stops the real voice it became";

  const VoiceId later = audio.play("win", 1, true);
  // Ids given out after the opening must not clash with the early ones, which stay in use.
  EXPECT_NE(later, music);
  EXPECT_TRUE(audio.playing(later));
  audio.setPaused(false);
  EXPECT_FALSE(real->paused());
}

// Where the device answers at once, a one-shot asked for before the opening opens the sound and
// is heard, the loop asked for before it with it.
TEST(LateAudio, AnEarlyOneShotThatOpensTheSoundIsHeard) {
  RecordingAudio* real = nullptr;
  int opened = 0;
  LateAudio audio(
      [&] {
        ++opened;
        auto r = std::make_unique<RecordingAudio>();
        real = r.get();
        return r;
      },
      LateAudio::EarlyOneShot::kOpensTheSound);
  const VoiceId music = audio.play("menu-music", 0.5f, true);
  EXPECT_FALSE(audio.opened()) << "a loop alone waits for the opening";
  audio.play("click", 1, false);
  ASSERT_TRUE(audio.opened());
  ASSERT_NE(real, nullptr);
  // The waiting loop is started first, then the one-shot that caused the opening.
  ASSERT_EQ(real->played().size(), 2u);
  EXPECT_EQ(real->played()[0].clip, "menu-music");
  EXPECT_EQ(real->played()[1].clip, "click");
  EXPECT_TRUE(audio.playing(music));
  audio.play("coin", 1, false);
  // Already open, so the factory is not run again and nothing is replayed.
  audio.open();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(real->timesPlayed("coin"), 1);
}

TEST_F(Late, ATouchBeforeTheClipsAreMadeHearsOneShotsWhileTheLoopsWait) {
  const VoiceId music = audio.play("menu-music", 0.5f, true);
  audio.openForOneShots();
  ASSERT_NE(real, nullptr);
  EXPECT_FALSE(audio.opened());
  audio.play("click", 1, false);
  ASSERT_EQ(real->played().size(), 1u);
  EXPECT_EQ(real->played()[0].clip, "click") << "the touch's sound is heard at once";
  const VoiceId wind = audio.play("wind", 1, true);
  EXPECT_TRUE(audio.playing(music));
  EXPECT_TRUE(audio.playing(wind));
  ASSERT_EQ(real->played().size(), 1u) << "no loop is started before its clip is made";
  audio.stop(wind);
  EXPECT_FALSE(audio.playing(wind));

  audio.open();
  // The click from before is the first entry. The wind loop was stopped while it waited, so it
  // never reaches the real service.
  ASSERT_EQ(real->played().size(), 2u);
  EXPECT_EQ(real->played()[1].clip, "menu-music") << "the music waited, and only it";
  EXPECT_TRUE(audio.playing(music));
}

TEST(LateAudio, OpensOnceAndAFailedOpeningIsSilence) {
  int opened = 0;
  LateAudio audio([&opened]() -> std::unique_ptr<AudioService> {
    ++opened;
    return nullptr;
  });
  const VoiceId music = audio.play("menu-music", 1, true);
  audio.open();
  audio.open();
  EXPECT_EQ(opened, 1);
  // A factory that returns null still counts as opened, so the second open does not try again.
  // Loops from before and after it then both read as not playing.
  EXPECT_TRUE(audio.opened());
  EXPECT_FALSE(audio.playing(music));
  EXPECT_FALSE(audio.playing(audio.play("menu-music", 1, true)));
  audio.stop(music);  // nothing to stop, and no fault
}

}  // namespace
}  // namespace bt
