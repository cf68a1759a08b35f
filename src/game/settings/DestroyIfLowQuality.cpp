#include "game/settings/DestroyIfLowQuality.h"

#include "engine/core/engine.h"

namespace bt {

void DestroyIfLowQuality::update() {
  currentQuality = engine().quality().level;
  if (currentQuality != 0 || !anim) return;
  engine().destroy(*anim);
  // Once gone it is gone: holding on to it would reach a freed object next frame.
  anim = nullptr;
}

}  // namespace bt
