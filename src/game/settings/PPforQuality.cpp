/*
 * Looks its scenery up once at the start, then applies the current level's row to it each frame.
 * Any of the three objects may be absent and is then skipped.
 */
#include "game/settings/PPforQuality.h"

#include "engine/core/drawing.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/settings/quality_levels.h"

namespace bt {

void PPforQuality::start() {
  PostProcessing = engine().find("PostProcessing");
  particlesystem = engine().findWithTag("particles");
  Animation = engine().findWithTag("Animation");
}

void PPforQuality::update() {
  currentQuality = engine().quality().level;
  const QualityLevel& level = qualityLevel(currentQuality);
  if (PostProcessing)
    if (auto* volume = PostProcessing->get<PostProcessVolume>())
      volume->setEnabled(level.render.postProcessing);
  // The cap is written every frame, so a value set elsewhere lasts only until the next update.
  engine().quality().targetFrameRate = level.frameCap;
  if (particlesystem) particlesystem->setActive(level.effects);
  if (Animation) Animation->setActive(level.effects);
}

}  // namespace bt
