#pragma once
#include <SDL2/SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/audio.h"

namespace bt {

// Plays the synthesized clips on mixer channels. The whole sound bank is made on a worker thread
// the moment the device opens, while the window and the first scene are still being built, so
// the start never waits for the music to be synthesized. A voice is one play of a clip on one
// channel, and a channel that has moved on to another voice no longer answers for the old one.
class MixerAudio : public AudioService {
 public:
  // Opens the device; check opened() before use.
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool opened() const { return opened_; }
  const std::string& error() const { return error_; }

  VoiceId play(std::string_view clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void setPaused(bool paused) override;
  bool paused() const override { return paused_; }

 private:
  Mix_Chunk* chunk(std::string_view clip);
  int channelOf(VoiceId voice) const;

  struct Clip {
    std::vector<Sint16> pcm;     // interleaved stereo at the device rate
    Mix_Chunk* chunk = nullptr;  // null for a name the synthesizer does not know
  };
  using Bank = std::map<std::string, Clip, std::less<>>;
  static Bank synthesizeBank(int rate);

  std::future<Bank> making_;
  Bank clips_;
  std::vector<VoiceId> channelVoice_;  // which voice each channel plays; 0 none
  VoiceId next_ = 1;
  int rate_ = 44100;
  bool opened_ = false;
  bool paused_ = false;
  std::string error_;
};

// The mixer audio when a device opens; null with the reason otherwise (no sound card, a broken
// driver), so the caller can carry on in silence.
std::unique_ptr<AudioService> makeMixerAudio(std::string& whyNot);

}  // namespace bt
