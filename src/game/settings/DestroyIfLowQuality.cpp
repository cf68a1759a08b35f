#include "game/settings/DestroyIfLowQuality.h"

#include "engine/core/engine_access.h"
#include "game/settings/quality_levels.h"

namespace bt {

void DestroyIfLowQuality::update() {
  currentQuality = engine().quality().level;
  if (effectsAt(currentQuality) || !anim) return;
  // Once it has gone the handle finds nothing, and this has nothing left to do.
  engine().destroy(*anim);
}

}  // namespace bt
