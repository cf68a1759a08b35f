#include "game/game_content.h"

#include "engine/core/engine.h"
#include "game/settings/quality_levels.h"

namespace bt {

void offerGameContent(Engine& engine) {
  offerQualityLevels(engine.quality());
  engine.setControlClick("click");  // a row of the sound book
}

}  // namespace bt
