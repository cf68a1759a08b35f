#pragma once
#include <string>

#include "game/settings/quality_levels.h"

namespace bt {

// The five lines that tell the player what a level does, each made from the number or switch it
// states, so the words cannot drift from what the level really does.
struct QualityWords {
  std::string postProcessing, explosions, frameRate, shadow, antiAliasing;
};

QualityWords qualityWords(const QualityLevel& level);

}  // namespace bt
