#pragma once

namespace bt {

// How many particles each part of a match's effects throws at a quality level, and how many a
// second the winning line's sparkle and its trail give off.
struct EffectBudget {
  int sparks = 0, debris = 0, smoke = 0, glow = 0, dust = 0;
  float sparkleRate = 0, trailRate = 0;
};

}  // namespace bt
