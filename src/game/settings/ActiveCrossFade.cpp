/*
 * Activates the assigned fade object at scene start; with none assigned it does nothing.
 */
#include "game/settings/ActiveCrossFade.h"

#include "engine/core/object.h"

namespace bt {

void ActiveCrossFade::start() {
  if (faded) faded->setActive(true);
}

}  // namespace bt
