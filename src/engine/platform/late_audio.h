#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/audio.h"

namespace bt {

// Sound whose device is opened some frames into the run instead of before its first frame: the
// device and its clips cost a start time and memory that the first frame does not need. What asks
// for sound before it opens is kept as far as it can still be heard: a loop goes on from where
// the real sound opens; a one-shot is over at once where nobody could hear it yet (a browser's
// sound stays silent until the player's first touch), or opens the sound first and plays where
// the device answers at once (a desktop's).
class LateAudio : public AudioService {
 public:
  using Opener = std::function<std::unique_ptr<AudioService>()>;
  enum class EarlyOneShot { kOver, kOpensTheSound };
  explicit LateAudio(Opener opener, EarlyOneShot early = EarlyOneShot::kOver)
      : opener_(std::move(opener)), earlyOneShot_(early) {}

  // Opens the real sound (once) and hands it the loops that play and the pause; a sound that
  // cannot be opened leaves the run silent, as a missing device does.
  void open();
  // Opens the real sound (once) for the one-shots only: the player touched the page before the
  // real sound had all its clips, and what the touch does must be heard, while the loops (the
  // music, the longest clip to make) wait for open().
  void openForOneShots();
  bool opened() const { return loopsOpen_; }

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

  void take();

  Opener opener_;  // empty once used
  EarlyOneShot earlyOneShot_;
  std::unique_ptr<AudioService> real_;
  // The loops asked for before the real sound opened, under the (negative) ids handed out then;
  // voices started later are the real sound's own.
  std::map<VoiceId, Loop> early_;
  VoiceId nextEarly_ = -1;
  bool loopsOpen_ = false;
  bool paused_ = false;
};

}  // namespace bt
