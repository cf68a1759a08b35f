/*
 * Keeps a record of what was asked to play instead of making sound: a bounded list of recent
 * plays, counts per clip, and the ids of loops still running. play() feeds all three, stop()
 * touches only the loops, and the queries read the counts and loops.
 */
#include <algorithm>

#include "engine/services/audio.h"

namespace bt {

VoiceId RecordingAudio::play(std::string_view clip, float, bool loop) {
  // The oldest entry makes room for the new one; its count in timesPlayed_ stays.
  if (played_.size() == kKept) played_.pop_front();
  played_.push_back({std::string(clip), loop, paused_});
  const auto counted = timesPlayed_.find(clip);
  if (counted == timesPlayed_.end()) {
    timesPlayed_.emplace(std::string(clip), 1);
  } else {
    ++counted->second;
  }
  ++playedInAll_;
  const VoiceId id = next_++;
  // One-shot clips are over at once on a silent device; only loops keep playing.
  if (loop) looping_.push_back(id);
  return id;
}

void RecordingAudio::stop(VoiceId voice) { std::erase(looping_, voice); }

long RecordingAudio::timesPlayed(std::string_view clip) const {
  const auto counted = timesPlayed_.find(clip);
  return counted == timesPlayed_.end() ? 0 : counted->second;
}

bool RecordingAudio::playing(VoiceId voice) const {
  return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace bt
