#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/audio.h"

namespace bt {

// Sound whose device is opened some frames into the run instead of before its first frame. A
// browser's audio context costs a start hundreds of milliseconds and stays silent until the
// player's first touch anyway, so what asks for sound before it opens is kept as far as it can
// still be heard: a loop goes on from where the real sound opens, a one-shot is over at once.
class LateAudio : public AudioService {
 public:
  using Opener = std::function<std::unique_ptr<AudioService>()>;
  explicit LateAudio(Opener opener) : opener_(std::move(opener)) {}

  // Opens the real sound (once) and hands it the loops that play and the pause; a sound that
  // cannot be opened leaves the run silent, as a missing device does.
  void open();
  bool opened() const { return !opener_; }

  VoiceId play(std::string_view clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void setPaused(bool paused) override;
  bool paused() const override { return paused_; }

 private:
  struct Loop {
    std::string clip;
    float volume;
    VoiceId real = 0;  // its voice in the real sound once that is open
  };

  Opener opener_;  // empty once used
  std::unique_ptr<AudioService> real_;
  // The loops asked for before the real sound opened, under the (negative) ids handed out then;
  // voices started later are the real sound's own.
  std::map<VoiceId, Loop> early_;
  VoiceId nextEarly_ = -1;
  bool paused_ = false;
};

}  // namespace bt
