#pragma once

namespace bt {

// A short buzz of the device under the player's finger. Only a backend with something to shake
// has one (a phone's browser); the game asks for a pulse where it has it and goes on either way.
class HapticService {
 public:
  virtual ~HapticService() = default;
  virtual void pulse(int milliseconds) = 0;
};

}  // namespace bt
