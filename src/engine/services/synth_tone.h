#pragma once

namespace bt {

enum class Wave { Sine, Triangle, Square, Noise };

// One tone of a synthesized clip: when it starts and how long it lasts in seconds, the pitch
// (for noise the cut-off) it glides from and to, its level and how fast that falls per second.
struct Tone {
  Wave wave;
  float start;
  float length;
  float hz;
  float endHz;
  float gain;
  float decay;
};

}  // namespace bt
