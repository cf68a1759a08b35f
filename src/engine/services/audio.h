#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

using VoiceId = int;

// Plays clips by the names the game's sound book gives them. The global pause holds every sound
// of the game, music and effects alike, until it is released.
class AudioService {
 public:
  virtual ~AudioService() = default;
  virtual VoiceId play(std::string_view clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual bool playing(VoiceId voice) const = 0;
  virtual void setPaused(bool paused) = 0;
  virtual bool paused() const = 0;
};

// The headless platform's audio: nothing is heard; the latest sounds are kept in full and every
// clip is counted. A run may last for ever, so what is kept never grows past a fixed size (the
// counts grow only with the names of the clips played).
class RecordingAudio : public AudioService {
 public:
  struct Played {
    std::string clip;
    bool loop;
    bool whilePaused;
  };
  static constexpr std::size_t kKept = 64;

  VoiceId play(std::string_view clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void setPaused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }
  // The last kKept sounds, oldest first.
  const std::deque<Played>& played() const { return played_; }
  // How often `clip` has played since the start, and every sound since the start.
  long timesPlayed(std::string_view clip) const;
  long playedInAll() const { return playedInAll_; }

 private:
  std::deque<Played> played_;
  std::map<std::string, long, std::less<>> timesPlayed_;
  long playedInAll_ = 0;
  std::vector<VoiceId> looping_;
  VoiceId next_ = 1;
  bool paused_ = false;
};

}  // namespace bt
