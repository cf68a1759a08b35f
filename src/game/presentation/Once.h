#pragma once
#include "engine/core/behaviour.h"

namespace bt {

class AudioSource;

// A one-shot sound object: plays its own sound source once and goes 2 s later.
class Once : public Behaviour {
 public:
  static constexpr float kLifeSeconds = 2;
  Handle<AudioSource> Boom;  // its own sound source; found on the object when not set

  void start() override;
};

}  // namespace bt
