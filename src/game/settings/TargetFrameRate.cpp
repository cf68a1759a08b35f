/*
 * Turns vertical sync off once, then puts the frame cap back in any frame that finds it changed.
 */
#include "game/settings/TargetFrameRate.h"

#include "engine/core/engine_access.h"

namespace bt {

void TargetFrameRate::start() { engine().quality().vSyncCount = 0; }

void TargetFrameRate::update() {
  QualitySettings& q = engine().quality();
  if (q.targetFrameRate != targetFPS) q.targetFrameRate = targetFPS;
}

}  // namespace bt
