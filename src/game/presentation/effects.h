#pragma once
#include "engine/core/color.h"
#include "engine/core/object_template.h"
#include "game/arenas/arena.h"

// The match's effect and sound templates, spawned with Engine::spawn.
namespace bt::effects {

// Burst of sparks, the block's pieces and the cloud its arena's blocks break into, with a flash
// and a fading glow; ends by itself. The cross sounds "explosion", the circle "cpu-explosion".
// `block` is the colour of the block that the mark replaces: its pieces fly out. The flash and
// the glow are over within a fifth of a real second, slow motion or not, so the new mark shows
// through them at once.
Template crossExplosion(Color block, Blast blast = Blast::Splinters);
Template circleExplosion(Color block, Blast blast = Blast::Splinters);
// One glowing spot of the bar through a winning line, in the winner's colour; endless.
Template lineGlow(Color color);
// The endless glitter that runs along a winning line; tagged "sparkles".
Template lineSparkle();
// The dust that rises when the board lands; ends by itself.
Template dustCloud();
// One "impact" sound that removes itself.
Template impactSound();

}  // namespace bt::effects
