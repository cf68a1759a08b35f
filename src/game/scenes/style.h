#pragma once
#include "engine/core/components.h"

// The game's palette for screens and controls.
namespace bt::style {

inline constexpr Color kMenuBackground{0.13f, 0.16f, 0.28f, 1};
inline constexpr Color kTitle{1.0f, 0.85f, 0.3f, 1};
inline constexpr Color kQuietButton{0.35f, 0.42f, 0.6f, 1};
inline constexpr Color kTurnLabel{1, 1, 1, 1};
inline constexpr Color kBackButton{0.9f, 0.3f, 0.3f, 1};

}  // namespace bt::style
