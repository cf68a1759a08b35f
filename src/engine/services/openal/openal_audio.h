#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/audio.h"
#include "engine/services/clip_bank.h"

namespace bt {

// Plays the clips of a sound book, synthesized, on a small pool of OpenAL sources, the same code on
// the desktop and in the browser. The sound bank is made on a worker thread the moment the device
// opens, while the window and the first scene are still being built, so the start never waits for
// the music to be synthesized, and each clip goes into OpenAL's buffer as soon as it is made, so
// the samples are never held twice; a browser without threads makes it between frames instead
// (makeClipsFor). A voice is one play of a clip on one source, and a source that has
// moved on to another voice no longer answers for the old one.
class OpenAlAudio : public AudioService {
 public:
  // The system's output device, or the one of that name; null with the reason when there is
  // none (no sound card, a broken driver), so the caller can carry on in silence.
  static std::unique_ptr<OpenAlAudio> open(SoundBook book, std::string& whyNot,
                                           const char* deviceName = nullptr);
  // The system's device opened on a worker while the caller goes on building its window: a
  // sound server may be slow to answer, and a context lays out all its voices up front.
  struct Opened {
    std::unique_ptr<OpenAlAudio> audio;
    std::string whyNot;
  };
  static std::future<Opened> openInBackground(SoundBook book);
  // Plays on a device the caller opened (a loopback device that a test renders by hand) with
  // the context attributes it needs; takes the device over, also when it fails.
  static std::unique_ptr<OpenAlAudio> adopt(SoundBook book, ALCdevice* device,
                                            const ALCint* contextAttributes, std::string& whyNot);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  // Makes clips for about `seconds` on the caller's thread where no worker makes them; true once
  // every clip is there. A clip played before it is made is made first, whatever it costs.
  bool makeClipsFor(double seconds);

  VoiceId play(std::string_view clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void setPaused(bool paused) override;
  bool paused() const override { return paused_; }

  static constexpr std::size_t kSources = 16;

 private:
  // One source of the pool and what it plays now. A sound started under the global pause is
  // held: its source is loaded but waits for the pause to end.
  struct Slot {
    ALuint source = 0;
    VoiceId voice = 0;  // 0: free
    std::uint64_t startedAt = 0;
    bool loop = false;
    bool held = false;
  };
  // OpenAL's buffer of each clip by name, 0 for a name the book lacks.
  using Buffers = std::map<std::string, ALuint, std::less<>>;

  OpenAlAudio(SoundBook book, ALCdevice* device, ALCcontext* context);
  static void quietLibrary();
  static Buffers synthesizeBank(SoundBook book, int rate, const std::atomic<bool>& cancelled);
  // Makes the next piece of the bank, and hands a clip it finishes to OpenAL.
  void makePiece();
  // OpenAL keeps its own copy of the samples, so the caller's can go at once.
  static void keep(Buffers& buffers, const std::string& name,
                   const std::vector<std::int16_t>& stereo, int rate);
  ALuint buffer(std::string_view clip);
  Slot* freeOrOldestOneShot();
  Slot* slotOf(VoiceId voice);
  const Slot* slotOf(VoiceId voice) const;
  bool busy(const Slot& slot) const;

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<Slot, kSources> slots_{};
  std::atomic<bool> cancelled_{false};
  std::future<Buffers> making_;       // the worker's, the clips' buffers once all are made
  std::optional<ClipBank> bankHere_;  // or the caller's, without threads
  Buffers buffers_;
  VoiceId next_ = 1;
  std::uint64_t starts_ = 0;
  int rate_ = kSynthSampleRate;
  bool paused_ = false;
};

}  // namespace bt
