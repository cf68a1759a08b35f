#pragma once
#include "engine/core/components.h"
#include "engine/core/engine.h"

// The match's effect and sound templates, spawned with Engine::spawn.
namespace bt::effects {

// Burst of sparks, debris and smoke with a flash and a fading glow; ends by itself. The cross
// sounds "explosion", the circle "cpu-explosion".
// `block` is the colour of the block that the mark replaces: its pieces fly out.
Template crossExplosion(Color block);
Template circleExplosion(Color block);
// The endless glitter that runs along a winning line; tagged "sparkles".
Template lineSparkle();
// The dust that rises when the board lands; ends by itself.
Template dustCloud();
// One "impact" sound that removes itself.
Template impactSound();

}  // namespace bt::effects
