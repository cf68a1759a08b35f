/*
 * Answers for the sound before its device exists, keeping early loops under ids of its own, and
 * forwards to the real service once the opener has run.
 */
#include "engine/platform/late_audio.h"

namespace bt {

void LateAudio::take() {
  if (!opener_) return;
  real_ = opener_();
  // Dropped even when it gave nothing, so a failed device is not tried again.
  opener_ = nullptr;
  if (real_) real_->setPaused(paused_);
}

void LateAudio::openForOneShots() { take(); }

void LateAudio::open() {
  if (opened()) return;
  take();
  loopsOpen_ = true;
  if (!real_) {
    // playing() reads real_ for any loop still listed once loopsOpen_ is set, so none may stay
    // without a real sound.
    early_.clear();
    return;
  }
  for (auto& [id, loop] : early_) loop.real = real_->play(loop.clip, loop.volume, true);
}

VoiceId LateAudio::play(std::string_view clip, float volume, bool loop) {
  if (!loop && earlyOneShot_ == EarlyOneShot::kOpensTheSound) open();
  if (opened() || (!loop && !opener_)) return real_ ? real_->play(clip, volume, loop) : 0;
  // Early ids count down from -1, apart from the positive ones stop() and playing() pass on.
  const VoiceId id = nextEarly_--;
  if (loop) early_.emplace(id, Loop{std::string(clip), volume});
  return id;
}

void LateAudio::stop(VoiceId voice) {
  const auto early = early_.find(voice);
  if (early != early_.end()) {
    if (real_ && early->second.real) real_->stop(early->second.real);
    early_.erase(early);
    return;
  }
  if (voice > 0 && real_) real_->stop(voice);
}

bool LateAudio::playing(VoiceId voice) const {
  const auto early = early_.find(voice);
  if (early != early_.end()) return !loopsOpen_ || real_->playing(early->second.real);
  return voice > 0 && real_ && real_->playing(voice);
}

void LateAudio::setPaused(bool paused) {
  paused_ = paused;
  if (real_) real_->setPaused(paused);
}

}  // namespace bt
