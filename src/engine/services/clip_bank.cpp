#include "engine/services/clip_bank.h"

#include <cmath>

namespace bt {

std::optional<ClipBank::Clip> ClipBank::makePiece() {
  if (made()) return std::nullopt;
  const SoundRecipe& recipe = book_[next_];
  if (!synth_) synth_.emplace(recipe, rate_);
  // The clip is finished in one piece and made stereo in the next: for the music, each is as
  // much work as a piece of its tones.
  if (!finished_) {
    finished_ = synth_->makePiece();
    return std::nullopt;
  }
  Clip clip{recipe.name, {}, 0};
  if (synth_->makes()) {
    const SynthClip made = synth_->take();
    const std::vector<float>& mono = made.samples;
    clip.rate = made.sampleRate;
    clip.stereo.resize(mono.size() * 2);
    for (std::size_t k = 0; k < mono.size(); ++k)
      clip.stereo[k * 2] = clip.stereo[k * 2 + 1] =
          static_cast<std::int16_t>(std::lround(mono[k] * 32000.0f));
  }
  synth_.reset();
  finished_ = false;
  ++next_;
  return clip;
}

}  // namespace bt
