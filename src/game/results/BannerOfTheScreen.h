#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// The winner screen's banner belongs to that screen. Its two ways on take the banner away, but a
// screen can also be left by other paths (the connectivity check sends the player off): whatever
// path leaves it, the banner goes with it, so it never lies over the next screen's controls.
class BannerOfTheScreen : public Behaviour {
 public:
  void onDestroy() override;
};

}  // namespace bt
