/*
 * Computes the camera's view matrix and starts, stops and tracks an audio source's voice.
 */
#include "engine/core/components.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/services/audio.h"

namespace bt {

Mat4 Camera::view() const {
  Mat4 flip = Mat4::identity();
  // Applied after the inverse: a point 5 ahead goes from z 5 to -5.
  flip.m[2][2] = -1;
  return flip * object().transform().worldMatrix().inverse();
}

void AudioSource::play() {
  stop();
  if (clip.empty()) return;
  voice_ = engine().audio().play(clip, volume, loop);
}

void AudioSource::stop() {
  if (voice_) engine().audio().stop(*voice_);
  // With the voice forgotten, a repeated stop does nothing.
  voice_.reset();
}

bool AudioSource::isPlaying() const { return voice_ && engine().audio().playing(*voice_); }

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

}  // namespace bt
