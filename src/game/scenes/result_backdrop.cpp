#include "game/scenes/result_backdrop.h"

#include <span>

#include "engine/ui/builders.h"

namespace bt {

namespace {

// Where a shape's colour comes from: the arena's sky, ground or one of its props' paints.
enum class Ink {
  SkyTop,
  Ground,
  Far,
  White,
  // From Wood on, the order has to match kPaints in inkOf, which is indexed by the distance from
  // Wood; an ink with a case of its own belongs above this line.
  Wood,
  Leaves,
  Stone,
  Accent,
  Light,
  Dark,
  Metal,
  Glow
};

constexpr Vec2 kTop{0, 1}, kBottom{0, -1}, kMiddle{};

// One flat shape, in reference pixels from its anchor: the screen's top or bottom edge, so the
// sky keeps to the top and the ground to the bottom on every window shape. A wide one is laid
// out from the window's sides, not the column's: the ground that reaches the screen's edges in a
// landscape window, under the hills that stay beside the card.
struct Shape {
  const char* sprite;
  Vec2 at;
  Vec2 size;
  Ink ink;
  Vec2 anchor = kBottom;
  float alpha = 1;
  float tilt = 0;
  bool wide = false;
};

// Wider than the widest window, in reference pixels; what lies past the screen costs nothing.
constexpr float kPastTheSides = 8000;

constexpr Shape kMeadow[] = {
    {"glow", {330, -300}, {640, 640}, Ink::Light, kTop, 0.55f},
    {"circle", {330, -300}, {190, 190}, Ink::Light, kTop},
    {"rounded", {-300, -270}, {330, 100}, Ink::White, kTop, 0.85f},
    {"circle", {-350, -235}, {150, 150}, Ink::White, kTop, 0.85f},
    {"circle", {-255, -225}, {180, 180}, Ink::White, kTop, 0.85f},
    {"flat", {0, 0}, {kPastTheSides, 300}, Ink::Far, kBottom, 1, 0, true},
    {"circle", {-380, -430}, {1300, 1300}, Ink::Far},
    {"circle", {-1250, -520}, {1500, 1500}, Ink::Far, kBottom, 1, 0, true},
    {"circle", {1350, -560}, {1400, 1400}, Ink::Far, kBottom, 1, 0, true},
    {"flat", {0, 0}, {kPastTheSides, 200}, Ink::Ground, kBottom, 1, 0, true},
    {"circle", {440, -650}, {1600, 1600}, Ink::Ground},
    {"circle", {-1000, -700}, {1700, 1700}, Ink::Ground, kBottom, 1, 0, true},
    {"rounded", {-1150, 250}, {44, 180}, Ink::Wood, kBottom, 1, 0, true},
    {"circle", {-1150, 370}, {200, 200}, Ink::Leaves, kBottom, 1, 0, true},
    {"rounded", {1100, 150}, {38, 140}, Ink::Wood, kBottom, 1, 0, true},
    {"circle", {1100, 245}, {160, 160}, Ink::Leaves, kBottom, 1, 0, true},
    {"rounded", {-470, 200}, {38, 150}, Ink::Wood},
    {"circle", {-470, 300}, {170, 170}, Ink::Leaves},
    {"rounded", {470, 130}, {34, 130}, Ink::Wood},
    {"circle", {470, 215}, {150, 150}, Ink::Leaves},
};

constexpr Shape kGraveyard[] = {
    {"glow", {-310, -300}, {640, 640}, Ink::Glow, kTop, 0.3f},
    {"circle", {-310, -300}, {210, 210}, Ink::Light, kTop},
    {"circle", {-260, -275}, {185, 185}, Ink::SkyTop, kTop},
    // The arena's namesake grins from the dusk.
    {"circle", {330, -330}, {190, 190}, Ink::Light, kTop, 0.9f},
    {"rounded", {330, -420}, {110, 70}, Ink::Light, kTop, 0.9f},
    {"circle", {295, -335}, {50, 50}, Ink::Dark, kTop},
    {"circle", {365, -335}, {50, 50}, Ink::Dark, kTop},
    {"rounded", {330, -392}, {22, 30}, Ink::Dark, kTop},
    {"flat", {0, 0}, {kPastTheSides, 340}, Ink::Dark, kBottom, 1, 0, true},
    {"circle", {0, -900}, {2400, 2400}, Ink::Dark},
    {"rounded", {-440, 360}, {110, 170}, Ink::Stone},
    {"rounded", {-320, 330}, {90, 130}, Ink::Stone, kBottom, 0.85f},
    {"rounded", {440, 350}, {120, 180}, Ink::Stone},
    {"rounded", {330, 350}, {22, 150}, Ink::Stone, kBottom, 0.85f},
    {"rounded", {330, 385}, {84, 22}, Ink::Stone, kBottom, 0.85f},
    {"rounded", {-1000, 250}, {100, 150}, Ink::Stone, kBottom, 0.85f, 0, true},
    {"rounded", {-1250, 230}, {90, 120}, Ink::Stone, kBottom, 0.7f, 6, true},
    {"rounded", {1050, 260}, {110, 160}, Ink::Stone, kBottom, 0.85f, 0, true},
    {"rounded", {1300, 240}, {22, 140}, Ink::Stone, kBottom, 0.7f, 0, true},
    {"rounded", {1300, 270}, {80, 22}, Ink::Stone, kBottom, 0.7f, 0, true},
};

constexpr Shape kDesert[] = {
    {"glow", {-300, -330}, {760, 760}, Ink::Glow, kTop, 0.5f},
    {"circle", {-300, -330}, {240, 240}, Ink::Light, kTop},
    {"rounded", {-380, 300}, {400, 330}, Ink::Stone},
    {"rounded", {390, 270}, {320, 270}, Ink::Stone, kBottom, 0.85f},
    {"rounded", {-1150, 300}, {520, 300}, Ink::Stone, kBottom, 0.85f, 0, true},
    {"rounded", {1200, 320}, {420, 380}, Ink::Stone, kBottom, 1, 0, true},
    {"flat", {0, 40}, {kPastTheSides, 360}, Ink::Ground, kBottom, 1, 0, true},
    {"rounded", {-470, 300}, {52, 230}, Ink::Leaves},
    {"rounded", {-515, 320}, {40, 100}, Ink::Leaves},
    {"rounded", {-425, 345}, {40, 90}, Ink::Leaves},
    {"rounded", {480, 260}, {46, 190}, Ink::Leaves},
    {"rounded", {520, 290}, {36, 80}, Ink::Leaves},
    {"rounded", {-900, 280}, {48, 200}, Ink::Leaves, kBottom, 1, 0, true},
    {"rounded", {-940, 300}, {36, 90}, Ink::Leaves, kBottom, 1, 0, true},
};

constexpr Shape kSnowfield[] = {
    {"glow", {300, -320}, {600, 600}, Ink::White, kTop, 0.45f},
    {"dot", {-420, -260}, {18, 18}, Ink::White, kTop, 0.9f},
    {"dot", {-200, -380}, {14, 14}, Ink::White, kTop, 0.8f},
    {"dot", {-330, -520}, {20, 20}, Ink::White, kTop, 0.9f},
    {"dot", {150, -250}, {16, 16}, Ink::White, kTop, 0.8f},
    {"dot", {420, -470}, {18, 18}, Ink::White, kTop, 0.9f},
    {"dot", {-80, -540}, {12, 12}, Ink::White, kTop, 0.7f},
    {"peak", {-300, 420}, {760, 700}, Ink::Far},
    {"peak", {-300, 652}, {250, 236}, Ink::White},
    {"peak", {340, 340}, {840, 620}, Ink::Stone},
    {"peak", {340, 546}, {270, 208}, Ink::White},
    {"peak", {-1150, 380}, {900, 620}, Ink::Stone, kBottom, 1, 0, true},
    {"peak", {-1150, 585}, {290, 210}, Ink::White, kBottom, 1, 0, true},
    {"peak", {1200, 400}, {800, 660}, Ink::Far, kBottom, 1, 0, true},
    {"peak", {1200, 620}, {250, 220}, Ink::White, kBottom, 1, 0, true},
    {"flat", {0, 0}, {kPastTheSides, 420}, Ink::White, kBottom, 1, 0, true},
    {"circle", {0, -1500}, {3600, 3600}, Ink::White},
    {"peak", {-460, 260}, {170, 320}, Ink::Leaves},
    {"peak", {470, 230}, {150, 280}, Ink::Leaves},
    {"peak", {-850, 240}, {160, 300}, Ink::Leaves, kBottom, 1, 0, true},
    {"peak", {950, 260}, {170, 320}, Ink::Leaves, kBottom, 1, 0, true},
};

constexpr Shape kSpace[] = {
    {"dot", {-460, 820}, {10, 10}, Ink::White, kMiddle, 0.9f},
    {"dot", {-120, 880}, {8, 8}, Ink::White, kMiddle, 0.7f},
    {"dot", {140, 760}, {12, 12}, Ink::White, kMiddle, 0.9f},
    {"dot", {470, 640}, {9, 9}, Ink::White, kMiddle, 0.8f},
    {"dot", {-490, 520}, {12, 12}, Ink::White, kMiddle, 0.9f},
    {"dot", {500, 300}, {8, 8}, Ink::White, kMiddle, 0.7f},
    {"dot", {-500, -120}, {10, 10}, Ink::White, kMiddle, 0.8f},
    {"dot", {505, -420}, {11, 11}, Ink::White, kMiddle, 0.9f},
    {"dot", {-480, -620}, {8, 8}, Ink::White, kMiddle, 0.7f},
    {"dot", {60, 600}, {7, 7}, Ink::White, kMiddle, 0.6f},
    {"dot", {-900, 700}, {10, 10}, Ink::White, kMiddle, 0.8f, 0, true},
    {"dot", {-1300, 300}, {12, 12}, Ink::White, kMiddle, 0.9f, 0, true},
    {"dot", {-1050, -250}, {8, 8}, Ink::White, kMiddle, 0.7f, 0, true},
    {"dot", {-1500, 820}, {9, 9}, Ink::White, kMiddle, 0.8f, 0, true},
    {"dot", {950, 780}, {11, 11}, Ink::White, kMiddle, 0.9f, 0, true},
    {"dot", {1250, 420}, {8, 8}, Ink::White, kMiddle, 0.7f, 0, true},
    {"dot", {1100, -150}, {12, 12}, Ink::White, kMiddle, 0.9f, 0, true},
    {"dot", {1550, 600}, {9, 9}, Ink::White, kMiddle, 0.8f, 0, true},
    {"circle", {1250, -420}, {260, 260}, Ink::Accent, kTop, 0.85f, 0, true},
    {"glow", {-330, -330}, {520, 520}, Ink::Accent, kTop, 0.35f},
    // The planet's ring seen aslant: all of it behind the planet, then its near half over it.
    {"ring", {-330, -330}, {480, 130}, Ink::Accent, kTop, 0.9f, -14},
    {"circle", {-330, -330}, {230, 230}, Ink::Leaves, kTop},
    {"ring-front", {-330, -330}, {480, 130}, Ink::Accent, kTop, 0.9f, -14},
    {"circle", {360, -380}, {140, 140}, Ink::Stone, kTop},
    {"flat", {0, 0}, {kPastTheSides, 320}, Ink::Metal, kBottom, 1, 0, true},
    {"circle", {0, -1450}, {3400, 3400}, Ink::Metal},
    {"rounded", {-380, 160}, {210, 44}, Ink::Dark, kBottom, 0.6f},
    {"rounded", {400, 110}, {160, 36}, Ink::Dark, kBottom, 0.6f},
};

// The position is the number arena.winner.backdrop casts to, from 0 for kMeadow to 4 for kSpace,
// so the order must match that enumeration.
constexpr std::span<const Shape> kBackdrops[] = {kMeadow, kGraveyard, kDesert, kSnowfield, kSpace};

// A k of 0 gives a and 1 gives b; channels of 0.2 and 0.6 at 0.55 give 0.42. The result is opaque
// whatever alpha the inputs have.
Color mix(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, 1};
}

Color inkOf(Ink ink, const ArenaTheme& theme) {
  switch (ink) {
    case Ink::SkyTop:
      return theme.skyTop;
    case Ink::Ground:
      return theme.ground.color;
    case Ink::Far:
      return mix(theme.skyBottom, theme.ground.color, 0.55f);
    case Ink::White:
      return {1, 1, 1, 1};
    default:
      break;
  }
  constexpr PropPaint kPaints[] = {PropPaint::Wood,   PropPaint::Leaves, PropPaint::Stone,
                                   PropPaint::Accent, PropPaint::Light,  PropPaint::Dark,
                                   PropPaint::Metal,  PropPaint::Glow};
  // Stone, for example, is 6 and Wood 4, so index 2 picks PropPaint::Stone.
  return theme.props.of(kPaints[static_cast<int>(ink) - static_cast<int>(Ink::Wood)]);
}

}  // namespace

void buildResultBackdrop(Object& canvas, const Arena& arena) {
  const ArenaTheme& theme = arena.theme;
  ui::background(canvas, "Background", theme.skyBottom).get<Image>()->catchesPointer = false;
  Object& sky = ui::background(canvas, "Sky", theme.skyTop);
  sky.get<Image>()->sprite = "fade";
  sky.get<Image>()->catchesPointer = false;
  // Straight on the canvas: only an element right under it counts from an anchor of its own.
  for (const Shape& s : kBackdrops[static_cast<int>(arena.winner.backdrop)]) {
    Color c = inkOf(s.ink, theme);
    c.a = s.alpha;
    Object& o = ui::panel(canvas, "Backdrop", {s.at, s.size, s.anchor}, c);
    o.get<Image>()->sprite = s.sprite;
    o.get<Image>()->catchesPointer = false;
    o.get<UiRect>()->windowSides = s.wide;
    if (s.tilt != 0) o.transform().setLocalEuler({0, 0, s.tilt});
  }
}

}  // namespace bt
