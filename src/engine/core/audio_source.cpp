/*
 * Keeps at most one voice: playing stops the previous one first, and stopping forgets it.
 */
#include "engine/core/audio_source.h"

#include "engine/core/engine_access.h"
#include "engine/services/audio.h"

namespace bt {

void AudioSource::play() {
  stop();
  // With no clip named, the old sound has still been cut off.
  if (clip.empty()) return;
  voice_ = engine().audio().play(clip, volume, loop);
}

void AudioSource::stop() {
  if (voice_) engine().audio().stop(*voice_);
  voice_.reset();
}

bool AudioSource::isPlaying() const { return voice_ && engine().audio().playing(*voice_); }

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

}  // namespace bt
