/*
 * Destroys its object when the tag search, which counts itself, finds another.
 */
#include "game/settings/MainMusic.h"

#include "engine/core/engine.h"

namespace bt {

void MainMusic::awake() {
  if (engine().findAllWithTag("music").size() > 1) {
    engine().destroy(object());
    return;
  }
  engine().keepAcrossScenes(object());
}

}  // namespace bt
