#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/services/sound_synth.h"

namespace bt {

// Every clip of a sound book as interleaved 16-bit stereo, each at its own rate (see ClipSynth),
// made a piece at a time: a clip a piece, the music (most of the work) a few of its tones a
// piece. A run with threads makes it all at once on a worker; a browser's page, which has none,
// a few pieces between frames.
class ClipBank {
 public:
  struct Clip {
    std::string_view name;
    std::vector<std::int16_t> stereo;  // empty at a rate that makes nothing
    int rate = 0;
  };
  ClipBank(SoundBook book, int sampleRate) : book_(book), rate_(sampleRate) {}

  // Works on the next clip for one piece; the clip once that piece has finished it.
  std::optional<Clip> makePiece();
  bool made() const { return next_ >= book_.size(); }

 private:
  SoundBook book_;
  int rate_;
  std::size_t next_ = 0;
  std::optional<ClipSynth> synth_;  // the clip being made
  bool finished_ = false;           // and its samples all there
};

}  // namespace bt
