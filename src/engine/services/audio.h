#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bt {

using VoiceId = int;

// Plays named clips ("impact", "explosion", "win", "menu-music" …). The global pause holds every
// sound of the game, music and effects alike, until it is released.
class AudioService {
 public:
  virtual ~AudioService() = default;
  virtual VoiceId play(std::string_view clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual bool playing(VoiceId voice) const = 0;
  virtual void setPaused(bool paused) = 0;
  virtual bool paused() const = 0;
};

// The headless platform's audio: nothing is heard, everything that played is recorded.
class RecordingAudio : public AudioService {
 public:
  struct Played {
    std::string clip;
    bool loop;
    bool whilePaused;
  };
  VoiceId play(std::string_view clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void setPaused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }
  const std::vector<Played>& played() const { return played_; }

 private:
  std::vector<Played> played_;
  std::vector<VoiceId> looping_;
  VoiceId next_ = 1;
  bool paused_ = false;
};

}  // namespace bt
