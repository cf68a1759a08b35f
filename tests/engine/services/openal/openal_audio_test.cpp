// The OpenAL sound service played into a loopback device that the test mixes by hand, so what
// comes out of the speakers is read as samples, and the whole program without any audio device.
#include "engine/services/openal/openal_audio.h"

#include <AL/alext.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/sounds/sound_book.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

constexpr int kRate = 44100;

// Gives each test a fresh sound service on a loopback device. Such a device has no clock of its
// own: sounds advance only while loudest() renders, so the tests decide exactly how much time
// passes, and a call whose result is ignored is there just to move time on.
class LoopbackAudio : public testing::Test {
 protected:
  void SetUp() override {
    // Asked before any device is opened; a skip in SetUp also keeps the test body from running.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
      GTEST_SKIP() << "this OpenAL cannot mix into memory";
    // Extension functions are looked up by name at run time, which is why the check for the
    // extension comes first.
    const auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device_ = openLoopback(nullptr);
    // The format has to agree with loudest(), which reads two floats per frame and turns seconds
    // into frames with kRate. The list ends with a zero.
    const ALCint attributes[] = {
        ALC_FREQUENCY,  kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, 0};
    std::string why;
    audio = OpenAlAudio::adopt(soundBook(), device_, attributes, why);
    ASSERT_TRUE(audio) << why;
  }

  // The loudest sample of the next `seconds` of output.
  float loudest(float seconds) {
    // Room for 1024 stereo frames, left and right interleaved.
    std::vector<float> block(2 * 1024);
    float peak = 0;
    // Half a second is 22050 frames: 21 full blocks and a last one of 546, so no more time passes
    // than was asked for.
    for (int left = static_cast<int>(seconds * kRate); left > 0; left -= 1024) {
      const int frames = std::min(left, 1024);
      render_(device_, block.data(), frames);
      for (int k = 0; k < 2 * frames; ++k) peak = std::max(peak, std::abs(block[std::size_t(k)]));
    }
    return peak;
  }

  std::unique_ptr<OpenAlAudio> audio;

 private:
  ALCdevice* device_ = nullptr;
  LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

// The gap between the two limits is deliberate room: a peak of 0.01 counts neither as heard nor as
// silent.
constexpr float kHeard = 0.05f;
constexpr float kSilent = 0.001f;
constexpr float kMenuMusicSeconds = 4.8f;
// Stopping and pausing fade out over a few milliseconds rather than click.
constexpr float kFade = 0.05f;

TEST_F(LoopbackAudio, MenuMusicIsHeardAndGoesOnPastItsEnd) {
  const VoiceId music = audio->play("menu-music", 1.0f, true);
  EXPECT_GT(loudest(1.0f), kHeard);
  // With the second already rendered this makes 5.8 s, so the check after it listens beyond the
  // first pass of the music.
  loudest(kMenuMusicSeconds);
  EXPECT_TRUE(audio->playing(music));
  EXPECT_GT(loudest(1.0f), kHeard) << "the loop came back silent";
}

TEST_F(LoopbackAudio, AnEffectEndsByItselfAndAStoppedSoundFallsSilent) {
  const VoiceId click = audio->play("click", 1.0f, false);
  EXPECT_TRUE(audio->playing(click));
  EXPECT_GT(loudest(0.04f), kHeard);
  // By now 0.24 s have been rendered since the click began, and it must have ended without a
  // stop().
  loudest(0.2f);
  EXPECT_FALSE(audio->playing(click));

  const VoiceId music = audio->play("menu-music", 1.0f, true);
  loudest(0.5f);
  audio->stop(music);
  // The voice is over for the caller at once, before anything more is rendered, although its fade
  // may still be audible; hence the kFade wait before silence is measured.
  EXPECT_FALSE(audio->playing(music));
  loudest(kFade);
  EXPECT_LT(loudest(0.5f), kSilent);
  audio->stop(music);  // stopping twice or a voice never given is harmless
  audio->stop(12345);
}

TEST_F(LoopbackAudio, PauseHoldsEverySoundEvenOnesStartedDuringItAndReleaseResumesThem) {
  const VoiceId music = audio->play("menu-music", 1.0f, true);
  loudest(0.5f);
  audio->setPaused(true);
  EXPECT_TRUE(audio->paused());
  // Started while paused, so it must get a voice that counts as playing yet stays unheard until
  // the release.
  const VoiceId win = audio->play("win", 1.0f, false);
  loudest(kFade);
  EXPECT_LT(loudest(2.0f), kSilent);
  EXPECT_TRUE(audio->playing(music)) << "held, not over";
  EXPECT_TRUE(audio->playing(win)) << "held, not dropped";
  audio->setPaused(false);
  EXPECT_FALSE(audio->paused());
  EXPECT_GT(loudest(0.5f), kHeard);
  // Needs a clip longer than the half second just rendered; the time spent paused must not be
  // taken from it.
  EXPECT_TRUE(audio->playing(win));
}

TEST_F(LoopbackAudio, AFullPoolGivesTheOldestEffectsSourceToTheNewSoundAndKeepsTheLoops) {
  const VoiceId music = audio->play("menu-music", 0.5f, true);
  std::vector<VoiceId> effects;
  // Starts at 1 because the music holds one source, so the effects fill the pool exactly. Nothing
  // is rendered in this test, so no effect can end by itself and free a source early.
  for (std::size_t k = 1; k < OpenAlAudio::kSources; ++k)
    effects.push_back(audio->play("lose", 0.5f, false));
  const VoiceId newest = audio->play("explosion", 0.5f, false);
  EXPECT_TRUE(audio->playing(music));
  EXPECT_FALSE(audio->playing(effects.front())) << "the oldest effect gave up its source";
  for (std::size_t k = 1; k < effects.size(); ++k) EXPECT_TRUE(audio->playing(effects[k])) << k;
  EXPECT_TRUE(audio->playing(newest));
  // The old voice no longer answers for the source it had.
  audio->stop(effects.front());
  EXPECT_TRUE(audio->playing(newest));
}

TEST_F(LoopbackAudio, WhenEverySourceLoopsANewSoundIsDroppedAndTheLoopsPlayOn) {
  std::vector<VoiceId> loops;
  for (std::size_t k = 0; k < OpenAlAudio::kSources; ++k)
    loops.push_back(audio->play("menu-music", 0.05f, true));
  // play() still returns a value for a dropped sound; playing() is what tells that it never
  // started.
  const VoiceId dropped = audio->play("click", 1.0f, false);
  EXPECT_FALSE(audio->playing(dropped));
  for (const VoiceId loop : loops) EXPECT_TRUE(audio->playing(loop));
}

TEST_F(LoopbackAudio, AnUnknownClipIsReportedOnceAndPlaysNothing) {
  // The capture spans both calls, so comparing the whole text shows that the second one, though
  // looped, added no line.
  testing::internal::CaptureStderr();
  const VoiceId first = audio->play("trumpet", 1.0f, false);
  const VoiceId second = audio->play("trumpet", 1.0f, true);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "blocktoe: no sound named 'trumpet'\n");
  EXPECT_FALSE(audio->playing(first));
  EXPECT_FALSE(audio->playing(second));
  EXPECT_LT(loudest(0.2f), kSilent);
}

TEST(OpenAlWithoutDevice, ADeviceThatIsNotThereGivesTheReasonAndNoService) {
  std::string why;
  EXPECT_EQ(OpenAlAudio::open(soundBook(), why, "blocktoe: no such device"), nullptr);
  EXPECT_NE(why.find("no such device"), std::string::npos) << why;
}

// The whole program on a machine where OpenAL finds no output at all: one line says so, and the
// game plays on in silence, sound switch included.
TEST(OpenAlWithoutDevice, TheGameSaysSoOnceAndPlaysSilently) {
  const test::TempFolder dir("no-sound");
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(dir / "script.txt") << "frames 5\nclick SettingsButton\nframes 2\n"
                                       "click SoundButton\nframes 2\nclick SoundButton\nframes 2\n";
  // Cache, preferences and output all go to the temporary folder, which keeps the run apart from
  // the user's own settings. The paths stand in single quotes for the shell, so they must not
  // contain one.
  std::ostringstream command;
  // No driver of that name exists, so OpenAL has no backend to open a device with.
  command << "env ALSOFT_DRIVERS=blocktoe-none SDL_VIDEODRIVER=offscreen "
          << "XDG_CACHE_HOME='" << (dir / "cache").string() << "' '" << BLOCKTOE_BINARY
          << "' --window --probe-url '' --prefs '" << (dir / "prefs.json").string()
          << "' --script '" << (dir / "script.txt").string() << "' >'" << (dir / "out.txt").string()
          << "' 2>'" << (dir / "err.txt").string() << "'";
  // system() returns a wait status, not the exit code, so WIFEXITED has to hold before WEXITSTATUS
  // means anything.
  const int raw = std::system(command.str().c_str());
  std::ifstream errFile(dir / "err.txt"), outFile(dir / "out.txt");
  const std::string err(std::istreambuf_iterator<char>(errFile), {});
  const std::string out(std::istreambuf_iterator<char>(outFile), {});
  // Comes before the exit checks: without a window the run says nothing about sound and is
  // skipped, not failed.
  if (err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no off-screen GL ES context on this machine: " << err;
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0) << err;
  // Compares all of the error output, so a repeated message or any other line there fails the
  // test.
  EXPECT_EQ(err, "blocktoe: no sound, playing silently: no audio output device could be opened\n");
  EXPECT_NE(out.find("Volume Attivato"), std::string::npos) << out;
}

}  // namespace
}  // namespace bt
