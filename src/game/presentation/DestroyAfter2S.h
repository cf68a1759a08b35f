#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// A one-shot object that removes itself a set time after it starts.
class DestroyAfter2S : public Behaviour {
 public:
  explicit DestroyAfter2S(float seconds = 0) : timeafterdestroy(seconds) {}
  float timeafterdestroy;  // game seconds

  void start() override;
};

}  // namespace bt
