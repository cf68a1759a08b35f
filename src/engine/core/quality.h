#pragma once
#include <array>
#include <string_view>

namespace bt {

struct QualityRow {
  std::string_view name;
  float shadowMapFraction;  // of the full shadow map size; 0 = no shadows
  int msaaSamples;          // 0 = no multisampling
  bool postProcessing;
  // The surfaces' grain also bends the light and glints: the finishing touch of the top level.
  bool surfaceRelief = false;
};

inline constexpr std::array<QualityRow, 5> kQualityLevels{{
    {"Very Low", 0.0f, 0, false},
    {"Low", 0.3f, 0, false},
    {"Medium", 0.8f, 0, true},
    {"High", 1.0f, 2, true},
    {"Ultra", 1.0f, 4, true, true},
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
