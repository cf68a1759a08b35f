#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/device_class.h"
#include "engine/core/quality.h"
#include "game/presentation/effect_budget.h"

namespace bt {

// One graphics quality level: what the settings call it, what the game does at it and the
// engine's row of rendering detail. The settings' buttons and lines, the command line's range
// and the README's table are all made from these rows, so a new level is one more row.
struct QualityLevel {
  std::string_view name;       // in benchmarks' labels and the README
  std::string_view label;      // on its button in the settings
  std::string_view button;     // the button's object, which scripts press
  std::string_view operation;  // the settings' operation that chooses it
  int frameCap;                // frames a second in the scenes that follow the level
  // The match's explosions and the scenes' tagged particles and animation.
  bool effects;
  EffectBudget budget;
  QualityRow render;
};

// The low level keeps a burst readable with a third of the fill, which is what a software
// renderer pays for; the top levels add a little more of everything.
inline constexpr QualityLevel kQualityLevels[] = {
    {.name = "Very Low",
     .label = "VERY LOW",
     .button = "VeryLowButton",
     .operation = "SetQualityVeryLow",
     .frameCap = 25,
     .effects = false,
     .budget = {},
     .render =
         {.shadowMapFraction = 0, .postProcessing = false, .glow = Glow::Own, .worldScale = 0.75f}},
    {.name = "Low",
     .label = "LOW",
     .button = "LowButton",
     .operation = "SetQualityLow",
     .frameCap = 30,
     .effects = true,
     .budget = {28, 8, 5, 2, 14, 10, 40},
     .render = {.shadowMapFraction = 0.3f,
                .postProcessing = false,
                .glow = Glow::Own,
                .worldScale = 0.75f}},
    {.name = "Medium",
     .label = "MEDIUM",
     .button = "MediumButton",
     .operation = "SetQualityMedium",
     .frameCap = 60,
     .effects = true,
     .budget = {70, 18, 12, 3, 30, 24, 110},
     .render = {.shadowMapFraction = 0.8f, .glow = Glow::WithEffects}},
    {.name = "High",
     .label = "HIGH",
     .button = "HighButton",
     .operation = "SetQualityHigh",
     .frameCap = 60,
     .effects = true,
     .budget = {90, 22, 14, 3, 36, 30, 140},
     .render = {.msaaSamples = 2}},
    {.name = "Ultra",
     .label = "ULTRA",
     .button = "UltraButton",
     .operation = "SetQualityUltra",
     .frameCap = 60,
     .effects = true,
     .budget = {110, 26, 16, 3, 40, 36, 170},
     .render = {.msaaSamples = 4, .surfaceRelief = true}},
};

inline constexpr int kQualityLevelCount = static_cast<int>(std::size(kQualityLevels));
// A first run's level, until the player chooses another, where the device has none of its own.
inline constexpr int kDefaultQualityLevel = 2;
static_assert(kDefaultQualityLevel < kQualityLevelCount);

// The position of the level of that name; past the end for none, which fails a constant's build.
constexpr int levelNamed(std::string_view name) {
  int k = 0;
  while (k < kQualityLevelCount && kQualityLevels[k].name != name) ++k;
  return k;
}

// The level a first run starts at on a kind of device.
struct FirstRunLevel {
  DeviceClass device;
  int level;
};
inline constexpr FirstRunLevel kFirstRunLevels[] = {
    {DeviceClass::Computer, kDefaultQualityLevel},
    // A page cannot ask how fast a phone's GPU is, and at two device pixels to the CSS pixel a
    // phone fills as many pixels as a laptop. Low keeps the shadows and the sharp UI and draws
    // the world at three quarters of the size, a little over half the fragments, which a GPU
    // stretches for next to nothing: a budget phone holds its frame rate without heating up, and
    // a player with a better one raises the level in the menu, where it is saved. A software GL
    // pays a full pass for the stretch, so there the saving is small; the level is chosen for
    // the phones, not for it.
    {DeviceClass::MaybePhone, levelNamed("Low")},
};
static_assert([] {
  for (const FirstRunLevel& r : kFirstRunLevels)
    if (r.level >= kQualityLevelCount) return false;
  return true;
}());

constexpr int firstRunLevel(DeviceClass device) {
  for (const FirstRunLevel& r : kFirstRunLevels)
    if (r.device == device) return r.level;
  return kDefaultQualityLevel;
}

// The engine's rows, in the order of the levels.
inline constexpr auto kQualityRenderRows = [] {
  std::array<QualityRow, std::size(kQualityLevels)> rows{};
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = kQualityLevels[k].render;
  return rows;
}();

// The level of that number, the nearest one for a number outside the table.
constexpr const QualityLevel& qualityLevel(int level) {
  return kQualityLevels[static_cast<std::size_t>(std::clamp(level, 0, kQualityLevelCount - 1))];
}

// Whether the game plays its effects at that level: the match's explosions and sparkles, the
// intros' animation, the winning line's glow, a card's flying pieces and the menus' drifting
// marks. Every such switch asks this, so the row alone decides.
constexpr bool effectsAt(int level) { return qualityLevel(level).effects; }

// Hands the game's levels to the engine, starting at the first run's level.
inline void offerQualityLevels(QualitySettings& quality) {
  quality.offer(kQualityRenderRows, kDefaultQualityLevel);
}

}  // namespace bt
