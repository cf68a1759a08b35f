#pragma once
#include "engine/core/color.h"
#include "engine/ui/widgets.h"

// The game's palette for screens and controls. The buttons are deep enough that their white
// labels stand out at least 4.5:1, as small text needs.
namespace bt::style {

inline constexpr Color kMenuBackground{0.13f, 0.16f, 0.28f, 1};
inline constexpr Color kTitle{1.0f, 0.85f, 0.3f, 1};
inline constexpr Color kMainButton{0.73f, 0.34f, 0.02f, 1};
inline constexpr Color kQuietButton{0.35f, 0.42f, 0.6f, 1};
inline constexpr Color kTurnLabel{1, 1, 1, 1};
inline constexpr Color kBackButton{0.9f, 0.3f, 0.3f, 1};
inline constexpr Color kScoreBadge{0.05f, 0.07f, 0.16f, 0.8f};
inline constexpr Color kPanel{0.08f, 0.1f, 0.2f, 0.97f};
// Every panel dims the screen behind it the same way: one shade, the wallet alone left lit over
// it so the coins a panel is about stay in sight.
inline constexpr Color kDimmer{0.01f, 0.02f, 0.06f, 0.68f};
// Opaque, so nothing drifting behind the settings shows through their words.
inline constexpr Color kDialogBox{0.2f, 0.23f, 0.34f, 1};
inline constexpr Color kAdsButton{0.12f, 0.52f, 0.22f, 1};
inline constexpr Color kChoiceButton{0.3f, 0.41f, 0.9f, 1};
inline constexpr Color kDangerButton{0.82f, 0.25f, 0.2f, 1};
inline constexpr Color kSoftText{0.8f, 0.85f, 1.0f, 1};
inline constexpr Color kDecoration{1, 1, 1, 0.07f};
// Labels over the 3D scenery carry a dark rim and a soft shadow, so snow, clouds or a moon never
// swallow them.
inline constexpr TextOutline kSceneryOutline{7, {0.05f, 0.07f, 0.16f, 0.92f}};
inline constexpr TextShadow kSceneryShadow{{0, -7}, 10, {0, 0, 0, 0.45f}};
// The turn label sits on a dim plate of its own: over a moon, a planet's ring or white clouds it
// still reads as a label and not as part of the sky.
inline constexpr Color kLabelPlate{0.04f, 0.05f, 0.14f, 0.55f};
// Section headings inside a panel, and the faint rules between sections.
inline constexpr Color kHeading{0.62f, 0.7f, 0.95f, 1};
inline constexpr Color kRule{1, 1, 1, 0.1f};
// Titles stand off the page a little.
inline constexpr TextShadow kTitleShadow{{0, -8}, 12, {0, 0, 0, 0.35f}};

// A colour moved `share` of the way towards white.
constexpr Color lighter(Color c, float share) {
  return {c.r + (1 - c.r) * share, c.g + (1 - c.g) * share, c.b + (1 - c.b) * share, c.a};
}

}  // namespace bt::style
