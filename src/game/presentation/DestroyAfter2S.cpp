/*
 * Schedules its own object's removal once, when it starts.
 */
#include "game/presentation/DestroyAfter2S.h"

#include "engine/core/engine_access.h"

namespace bt {

void DestroyAfter2S::start() { engine().destroy(object(), timeafterdestroy); }

}  // namespace bt
