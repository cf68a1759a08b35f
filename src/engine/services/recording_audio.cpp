#include <algorithm>

#include "engine/services/audio.h"

namespace bt {

VoiceId RecordingAudio::play(std::string_view clip, float, bool loop) {
  played_.push_back({std::string(clip), loop, paused_});
  const VoiceId id = next_++;
  // One-shot clips are over at once on a silent device; only loops keep playing.
  if (loop) looping_.push_back(id);
  return id;
}

void RecordingAudio::stop(VoiceId voice) { std::erase(looping_, voice); }

bool RecordingAudio::playing(VoiceId voice) const {
  return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace bt
