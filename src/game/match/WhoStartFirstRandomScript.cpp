/*
 * Stores a random draw in the shared game state, with whether it fell below 8.
 */
#include "game/match/WhoStartFirstRandomScript.h"

#include "engine/core/engine_access.h"

namespace bt {

void WhoStartFirstRandomScript::start() {
  state_.opener.randomNum = engine().random().range(1, 10);
  state_.opener.randomNumber = state_.opener.randomNum < 8;
}

}  // namespace bt
