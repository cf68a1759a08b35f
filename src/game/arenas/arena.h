#pragma once
#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/drawing.h"
#include "engine/core/math.h"
#include "game/arenas/arena_rules.h"
#include "game/arenas/surfaces.h"

namespace bt {

// Colours of an arena's static props, by what they are made of.
enum class PropPaint { Wood, Leaves, Stone, Accent, Light, Dark, Metal, Glow };

struct PropPalette {
  Color wood{}, leaves{}, stone{}, accent{}, light{}, dark{}, metal{}, glow{};

  constexpr Color of(PropPaint p) const {
    constexpr Color PropPalette::*kByPaint[] = {
        &PropPalette::wood,  &PropPalette::leaves, &PropPalette::stone, &PropPalette::accent,
        &PropPalette::light, &PropPalette::dark,   &PropPalette::metal, &PropPalette::glow};
    return this->*kByPaint[static_cast<std::size_t>(p)];
  }
};

// The look of an arena: palette of the board and marks, ground and sky.
// What a block breaks into when a mark takes its place: wooden splinters, bone dust, sand,
// snow, or a shower of sparks off metal.
enum class Blast { Splinters, BoneDust, Sand, Snow, Sparks };

// The arena's light: the sun's angles (pitch down, then turn) and colour, the fill its sky and its
// ground give every surface, and the rim its sky lights along upright outlines.
struct ArenaLight {
  Vec3 sunAngles{50, -30, 0};
  Color sun{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  Color skyFill{0.35f, 0.38f, 0.45f, 1};
  Color groundFill{0.175f, 0.19f, 0.225f, 1};
  Color rim{0, 0, 0, 1};
};

struct ArenaTheme {
  Blast blast = Blast::Splinters;
  Material block{};
  Material cross{};
  Material circle{};
  Material base{};
  Material ground{};
  Material fence{};
  Color skyTop{};
  Color skyBottom{};
  Color fog{};
  float fogDensity = 0;
  SkyKind sky = SkyKind::Gradient;
  float cloudCover = 0;  // of the gradient skies: 0 clear … 1 overcast
  PropPalette props{};
  ArenaLight light{};
};

// What stands around the board, built from the arena's own file under arenas/props.
struct ArenaProps;

// A finger turns the camera: within limits, or freely all round the board.
enum class CameraKind { Limited, Free };

// The arena's card in the chooser: its name, and an ink that reads on the card's own colour.
struct ChooserCard {
  std::string_view title{};
  Color card{};
  Color ink{};
  std::string_view select{};  // the chooser's operation that picks the arena
};

// What it costs to unlock the arena, and what the chooser logs about it; free arenas cost 0 and
// keep no key.
struct ArenaOffer {
  float price = 0;
  std::string_view unlockKey{};  // saved: 1 bought, 0 locked
  std::string_view refusal{};
  std::string_view purchase{};

  constexpr bool free() const { return price == 0; }
};

// The scenery a result screen draws behind its card, in a few flat shapes of the arena's colours.
enum class Backdrop { Meadow, Graveyard, Desert, Snowfield, Space };

// The arena's winner screen.
struct WinnerScreen {
  std::string_view scriptName{};  // the object that carries the screen's script
  std::string_view prefix{};      // parent of "TextWinner", "WinX" and "WinO"
  bool countsScoreSaved = false;  // arena 1 reads "Score Saved" but never counts it
  Backdrop backdrop = Backdrop::Meadow;
  Color card{0.08f, 0.1f, 0.2f, 0.92f};  // dark enough for the light texts on it
};

// What differs in the arena's intro.
struct ArenaIntro {
  Vec3 dustOffset{};     // where the dust and impact sounds rise, from the bottom row's middle cell
  float shakeAfter = 0;  // seconds
};

// Everything about one arena: one row of the catalogue. A row must name its props (a reference
// has no default), so a row left out does not compile.
struct Arena {
  ArenaRules rules{};
  ArenaTheme theme{};
  const ArenaProps& props;
  CameraKind camera = CameraKind::Limited;
  ChooserCard card{};
  ArenaOffer offer{};
  WinnerScreen winner{};
  ArenaIntro intro{};

  // The middle cell of the bottom row, where the board lands first.
  static constexpr int kLandingCell = 7;
  constexpr Vec3 dustPlace() const { return rules.cellPosition(kLandingCell) + intro.dustOffset; }
};

}  // namespace bt
