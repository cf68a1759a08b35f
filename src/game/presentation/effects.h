#pragma once
#include "engine/core/engine.h"

// The match's effect and sound templates, spawned with Engine::spawn.
namespace bt::effects {

// Burst of sparks and smoke with a flash and the "explosion" sound; ends by itself.
Template crossExplosion();
Template circleExplosion();
// The endless glitter that runs along a winning line; tagged "sparkles".
Template lineSparkle();
// The dust that rises when the board lands; ends by itself.
Template dustCloud();
// One "impact" sound that removes itself.
Template impactSound();

}  // namespace bt::effects
