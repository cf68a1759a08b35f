/*
 * Decides in awake whether this object stays: the tag count takes in the object itself, so more
 * than one means another copy exists.
 */
#include "game/settings/MainMusic.h"

#include "engine/core/engine_access.h"

namespace bt {

void MainMusic::awake() {
  if (engine().findAllWithTag("music").size() > 1) {
    engine().destroy(object());
    return;
  }
  engine().keepAcrossScenes(object());
}

}  // namespace bt
