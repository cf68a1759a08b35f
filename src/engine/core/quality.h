#pragma once
#include <cstddef>
#include <span>

namespace bt {

// How the brightest things glow where post-processing is on. The pass that spreads the glow costs
// a software renderer a copy of the screen: at Medium it runs only while a bright effect burns,
// and in between each surface adds the glow it would get under itself (the sky keeps its light;
// only halos over edges are gone).
enum class Glow { Own, WithEffects, Spread };

// One level of rendering detail. The game names its levels and hands their rows over; the
// engine draws whichever row is chosen.
struct QualityRow {
  float shadowMapFraction = 1;  // of the full shadow map size; 0 = no shadows
  // Samples wanted; where the driver has no count as low, or is a software rasteriser that pays
  // for every sample as for a pixel, the edges are smoothed by a pass over the picture instead.
  int msaaSamples = 0;         // 0 = no anti-aliasing
  bool postProcessing = true;  // the picture's grade and its glow
  Glow glow = Glow::Spread;
  float worldScale = 1;  // of the screen's pixels the 3D world is drawn at; the UI is always sharp
  // The surfaces' grain also bends the light and glints: the finishing touch of the top level.
  bool surfaceRelief = false;
};

// The engine's graphics settings; the renderer reads them every frame.
struct QualitySettings {
  // The levels on offer, lowest first; an engine no game has handed its levels keeps one.
  static constexpr QualityRow kOnlyLevel{};
  std::span<const QualityRow> levels{&kOnlyLevel, 1};
  int level = 0;
  int targetFrameRate = -1;  // -1: no cap beyond the vertical sync
  int vSyncCount = 1;        // 0: off, 1: every refresh, 2: every other refresh
  const QualityRow& row() const { return levels[static_cast<std::size_t>(level)]; }
  void setLevel(int l) {
    const int top = static_cast<int>(levels.size()) - 1;
    level = l < 0 ? 0 : l > top ? top : l;
  }
  // Takes the game's levels and the level it starts at until the player chooses another.
  void offer(std::span<const QualityRow> rows, int startLevel) {
    levels = rows;
    setLevel(startLevel);
  }
};

}  // namespace bt
