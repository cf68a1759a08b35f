#pragma once
#include <array>
#include <string_view>

namespace bt {

// How the brightest things glow where post-processing is on. The pass that spreads the glow costs
// a software renderer a copy of the screen: at Medium it runs only while a bright effect burns,
// and in between each surface adds the glow it would get under itself (the sky keeps its light;
// only halos over edges are gone).
enum class Glow { Own, WithEffects, Spread };

struct QualityRow {
  std::string_view name;
  float shadowMapFraction;  // of the full shadow map size; 0 = no shadows
  // Samples wanted; where the driver has no count as low, or is a software rasteriser that pays
  // for every sample as for a pixel, the edges are smoothed by a pass over the picture instead.
  int msaaSamples;      // 0 = no anti-aliasing
  bool postProcessing;  // the picture's grade and its glow
  Glow glow;
  float worldScale;  // of the screen's pixels the 3D world is drawn at; the UI is always sharp
  // The surfaces' grain also bends the light and glints: the finishing touch of the top level.
  bool surfaceRelief = false;
};

inline constexpr std::array<QualityRow, 5> kQualityLevels{{
    {"Very Low", 0.0f, 0, false, Glow::Own, 0.75f},
    {"Low", 0.3f, 0, false, Glow::Own, 0.75f},
    {"Medium", 0.8f, 0, true, Glow::WithEffects, 1.0f},
    {"High", 1.0f, 2, true, Glow::Spread, 1.0f},
    {"Ultra", 1.0f, 4, true, Glow::Spread, 1.0f, true},
}};

// The engine's graphics settings; the renderer reads them every frame.
struct QualitySettings {
  static constexpr int kDefaultLevel = 2;
  int level = kDefaultLevel;
  int targetFrameRate = -1;  // -1: no cap beyond the vertical sync
  int vSyncCount = 1;        // 0: off, 1: every refresh, 2: every other refresh
  const QualityRow& row() const { return kQualityLevels[static_cast<std::size_t>(level)]; }
  void setLevel(int l) {
    level = l < 0 ? 0 : l >= int(kQualityLevels.size()) ? int(kQualityLevels.size()) - 1 : l;
  }
};

}  // namespace bt
