/*
 * Builds the arena table at compile time: one row per arena, holding its match rules, look, props,
 * camera kind, chooser card, price, winner screen and intro. A lookup by arena number turns the
 * number into an index and hands back a reference into this one table, so rows are shared and not
 * copied. The rows only refer to their props, which are declared ahead of the table because its
 * initialiser binds to them. Once the table is complete, a compile-time pass walks it and stops
 * the build if a row's names, number or sale data are missing or its number disagrees with its
 * place. That link between place and number is what the lookup relies on.
 */
#pragma once
#include <array>

#include "game/arenas/arena.h"
#include "game/arenas/arena_count.h"

namespace bt {

// Each arena's props, one file each under arenas/props.
extern const ArenaProps kClassicProps;
// ArenaProps is only forward declared at this point, which is enough: a row binds a reference, and
// the address of an object with static storage is a constant even while its contents are unknown
// here. That is how the table can be constexpr without including any props. Code that reads the
// members through Arena::props has to include the full definition of ArenaProps first.
extern const ArenaProps kSkullProps;
// The extern matters twice. Without it this would be a definition of an incomplete type, and a
// const at namespace scope would be private to each source file. The file that defines the props
// must therefore see this declaration or say extern itself, or the rows that refer to it will not
// link.
extern const ArenaProps kWesternProps;
// Binding the reference does not read the object, so the table is ready before any code runs,
// however the props themselves are initialised. Should a props object need run-time
// initialisation, code running during another file's static initialisation could reach it through
// the table before it has been built.
extern const ArenaProps kWinterProps;
// A further arena needs a declaration here, a row at the end of the table and a higher
// kArenaCount, all together. With the count at 6 and five rows, the sixth element would have an
// unbound props reference and would not compile; with six rows and the count still 5, there are
// too many initialisers. Which props a row names is not checked later, so the pairing rests on the
// row alone.
extern const ArenaProps kSpaceProps;

namespace catalogue_ink {
// For the bright cards: Classic, Western and Winter use it. Winter's card, for example, is (0.7,
// 0.85, 0.98) against an ink of (0.12, 0.1, 0.18), so the letters stand out by being much darker.
// The ink is chosen by hand in each row and not worked out from the card, so a change of card
// colour calls for another look at the ink. Both inks must stay above the table, whose initialiser
// uses them.
inline constexpr Color kDark{0.12f, 0.1f, 0.18f, 1};
// For the deep cards, Skull and Space, where no colour channel goes above 0.5. The completeness
// check does not test the ink, so a row that leaves it out still builds and gets the default
// Color.
inline constexpr Color kLight{1, 1, 1, 1};
}  // namespace catalogue_ink

// The arenas, in the order of the scene list and the chooser: everything that differs between
// them is in their row here.
inline constexpr std::array<Arena, kArenaCount> kArenas{{
    {
        .rules = {.number = 1,
                  .controllerName = "GameLogics",
                  .scene = "Level_01",
                  .winnerScene = "Lv1_Winner",
                  .columnX = {526, 528, 530},
                  .rowY = {126, 124, 122},
                  .z = 190,
                  .cameraTargetZ = 230},
        // a sunny meadow with a wooden board
        .theme = {.blast = Blast::Splinters,
                  .block = {.color = {0.93f, 0.74f, 0.42f, 1}, .surface = Surface::Wood},
                  .cross = {.color = {0.86f, 0.13f, 0.12f, 1}, .shininess = 40},
                  .circle = {.color = {0.12f, 0.33f, 0.9f, 1}, .shininess = 40},
                  .base = {.color = {0.45f, 0.28f, 0.15f, 1}, .surface = Surface::Wood},
                  .ground = {.color = {0.36f, 0.66f, 0.28f, 1},
                             .shininess = 4,
                             .surface = Surface::Grass},
                  .fence = {.color = {0.95f, 0.95f, 0.92f, 1}, .surface = Surface::Wood},
                  .skyTop = {0.22f, 0.48f, 0.92f, 1},
                  .skyBottom = {0.72f, 0.86f, 1.0f, 1},
                  .fog = {0.72f, 0.86f, 1.0f, 1},
                  .fogDensity = 0.006f,
                  .cloudCover = 0.35f,
                  .props = {.wood = {0.42f, 0.27f, 0.14f, 1},
                            .leaves = {0.2f, 0.55f, 0.18f, 1},
                            .stone = {0.6f, 0.6f, 0.58f, 1},
                            .accent = {0.95f, 0.35f, 0.55f, 1},
                            .light = {1, 0.95f, 0.4f, 1},
                            .dark = {0.15f, 0.35f, 0.12f, 1},
                            .metal = {0.6f, 0.62f, 0.66f, 1},
                            .glow = {1, 0.9f, 0.5f, 1}},
                  // late morning: warm sun, a blue sky's fill, the grass's green bounce
                  .light = {.sunAngles = {48, -32, 0},
                            .sun = {1, 0.95f, 0.84f, 1},
                            .intensity = 1.05f,
                            .skyFill = {0.36f, 0.42f, 0.55f, 1},
                            .groundFill = {0.2f, 0.26f, 0.13f, 1},
                            .rim = {0.22f, 0.27f, 0.34f, 1}}},
        .props = kClassicProps,
        .camera = CameraKind::Limited,
        .card = {.title = "CLASSIC",
                 .card = {0.93f, 0.78f, 0.45f, 1},
                 .ink = catalogue_ink::kDark,
                 .select = "SelectMap1"},
        .winner = {.scriptName = "Winner01UIScript",
                   .prefix = "winUI",
                   .backdrop = Backdrop::Meadow,
                   .card = {0.1f, 0.24f, 0.14f, 0.9f}},
        .intro = {.dustOffset = {0, 0, -7}, .shakeAfter = 1.0f},
    },
    {
        .rules = {.number = 2,
                  .controllerName = "GameLogicSkull",
                  .scene = "Level_02",
                  .winnerScene = "Lv2_Winner",
                  .columnX = {16, 18, 20},
                  .rowY = {8, 6, 4},
                  .z = -132,
                  .cameraTargetZ = -117,
                  .logsFallbacks = true},
        // a graveyard at dusk
        .theme = {.blast = Blast::BoneDust,
                  .block = {.color = {0.78f, 0.75f, 0.68f, 1}, .surface = Surface::Stone},
                  .cross = {.color = {0.92f, 0.22f, 0.08f, 1}, .shininess = 40},
                  .circle = {.color = {0.45f, 0.92f, 0.28f, 1}, .shininess = 40},
                  .base = {.color = {0.22f, 0.2f, 0.22f, 1}, .surface = Surface::Stone},
                  .ground = {.color = {0.2f, 0.17f, 0.19f, 1},
                             .shininess = 4,
                             .surface = Surface::Grass},
                  .fence = {.color = {0.32f, 0.29f, 0.31f, 1}, .surface = Surface::Stone},
                  .skyTop = {0.08f, 0.04f, 0.14f, 1},
                  .skyBottom = {0.42f, 0.18f, 0.32f, 1},
                  .fog = {0.3f, 0.13f, 0.25f, 1},
                  .fogDensity = 0.018f,
                  .sky = SkyKind::Dusk,
                  .props = {.wood = {0.25f, 0.2f, 0.17f, 1},
                            .leaves = {0.18f, 0.22f, 0.12f, 1},
                            .stone = {0.48f, 0.47f, 0.5f, 1},
                            .accent = {0.95f, 0.45f, 0.05f, 1},
                            .light = {0.85f, 0.82f, 0.72f, 1},
                            .dark = {0.08f, 0.07f, 0.09f, 1},
                            .metal = {0.35f, 0.35f, 0.38f, 1},
                            .glow = {0.6f, 1, 0.4f, 1}},
                  // dusk: a low rose sun, the violet sky's fill and a strong violet rim
                  .light = {.sunAngles = {24, -40, 0},
                            .sun = {0.98f, 0.84f, 0.78f, 1},
                            .intensity = 0.85f,
                            .skyFill = {0.34f, 0.24f, 0.42f, 1},
                            .groundFill = {0.14f, 0.09f, 0.13f, 1},
                            .rim = {0.5f, 0.28f, 0.62f, 1}}},
        .props = kSkullProps,
        .camera = CameraKind::Limited,
        .card = {.title = "SKULL",
                 .card = {0.45f, 0.35f, 0.5f, 1},
                 .ink = catalogue_ink::kLight,
                 .select = "SelectMap2"},
        .offer = {.price = 1500,
                  .unlockKey = "unlockMap2",
                  .refusal = "NO MUCH MONEY FOR MAP 2",
                  .purchase = "PURCHASED MAP 2"},
        .winner = {.scriptName = "Winner02UIScript",
                   .prefix = "winUI02",
                   .countsScoreSaved = true,
                   .backdrop = Backdrop::Graveyard,
                   .card = {0.14f, 0.07f, 0.18f, 0.92f}},
        .intro = {.dustOffset = {-1, -1, -3}, .shakeAfter = 0.7f},
    },
    {
        .rules = {.number = 3,
                  .controllerName = "GameLogicWestern",
                  .scene = "Level_03",
                  .winnerScene = "Lv3_Winner",
                  .columnX = {-5, -3, -1},
                  .rowY = {8, 6, 4},
                  .z = 1,
                  .cameraTargetZ = 36,
                  .logsFallbacks = true},
        // desert sand under a hot sky
        .theme = {.blast = Blast::Sand,
                  .block = {.color = {0.82f, 0.56f, 0.3f, 1}, .surface = Surface::Sandstone},
                  .cross = {.color = {0.72f, 0.1f, 0.08f, 1}, .shininess = 40},
                  .circle = {.color = {0.1f, 0.3f, 0.62f, 1}, .shininess = 40},
                  .base = {.color = {0.5f, 0.3f, 0.15f, 1}, .surface = Surface::Wood},
                  .ground = {.color = {0.88f, 0.68f, 0.42f, 1},
                             .shininess = 4,
                             .surface = Surface::Sand},
                  .fence = {.color = {0.55f, 0.34f, 0.18f, 1}, .surface = Surface::Wood},
                  .skyTop = {0.3f, 0.55f, 0.92f, 1},
                  .skyBottom = {0.98f, 0.84f, 0.58f, 1},
                  .fog = {0.95f, 0.8f, 0.6f, 1},
                  .fogDensity = 0.01f,
                  .cloudCover = 0.15f,
                  .props = {.wood = {0.5f, 0.32f, 0.17f, 1},
                            .leaves = {0.3f, 0.55f, 0.22f, 1},
                            .stone = {0.72f, 0.52f, 0.36f, 1},
                            .accent = {0.85f, 0.2f, 0.1f, 1},
                            .light = {0.95f, 0.9f, 0.8f, 1},
                            .dark = {0.2f, 0.14f, 0.1f, 1},
                            .metal = {0.38f, 0.36f, 0.36f, 1},
                            .glow = {1, 0.85f, 0.4f, 1}},
                  // a high, hot sun, the sand throwing warm light back up
                  .light = {.sunAngles = {58, -24, 0},
                            .sun = {1, 0.9f, 0.72f, 1},
                            .intensity = 1.1f,
                            .skyFill = {0.4f, 0.4f, 0.42f, 1},
                            .groundFill = {0.34f, 0.25f, 0.15f, 1},
                            .rim = {0.34f, 0.24f, 0.14f, 1}}},
        .props = kWesternProps,
        .camera = CameraKind::Limited,
        .card = {.title = "WESTERN",
                 .card = {0.85f, 0.6f, 0.35f, 1},
                 .ink = catalogue_ink::kDark,
                 .select = "SelectMap3"},
        .offer = {.price = 3000,
                  .unlockKey = "unlockMap3",
                  .refusal = "NO MUCH MONEY FOR MAP 3",
                  .purchase = "PURCHASED MAP 3"},
        .winner = {.scriptName = "Winner03UIScript",
                   .prefix = "winUI03",
                   .countsScoreSaved = true,
                   .backdrop = Backdrop::Desert,
                   .card = {0.32f, 0.15f, 0.07f, 0.9f}},
        .intro = {.dustOffset = {-1, -1, -3}, .shakeAfter = 0.7f},
    },
    {
        .rules = {.number = 4,
                  .controllerName = "GameLogicWinter",
                  .scene = "Level_04",
                  .winnerScene = "Lv4_Winner",
                  .columnX = {-5, -3, -1},
                  .rowY = {8, 6, 4},
                  .z = 1,
                  .cameraTargetZ = 50,
                  .logsFallbacks = true},
        // snow, ice and pines
        .theme =
            {.blast = Blast::Snow,
             .block = {.color = {0.84f, 0.93f, 1.0f, 1}, .shininess = 60, .surface = Surface::Ice},
             .cross = {.color = {0.82f, 0.1f, 0.3f, 1}, .shininess = 40},
             .circle = {.color = {0.1f, 0.48f, 0.85f, 1}, .shininess = 40},
             .base = {.color = {0.55f, 0.68f, 0.82f, 1}, .surface = Surface::Ice},
             .ground = {.color = {0.74f, 0.79f, 0.88f, 1},
                        .shininess = 8,
                        .surface = Surface::Snow},
             .fence = {.color = {0.48f, 0.36f, 0.3f, 1}, .surface = Surface::Wood},
             .skyTop = {0.42f, 0.6f, 0.88f, 1},
             .skyBottom = {0.9f, 0.95f, 1.0f, 1},
             .fog = {0.9f, 0.95f, 1.0f, 1},
             .fogDensity = 0.014f,
             .cloudCover = 0.5f,
             .props = {.wood = {0.4f, 0.28f, 0.2f, 1},
                       .leaves = {0.12f, 0.36f, 0.26f, 1},
                       .stone = {0.62f, 0.66f, 0.72f, 1},
                       .accent = {1, 0.55f, 0.1f, 1},
                       .light = {0.82f, 0.86f, 0.93f, 1},
                       .dark = {0.12f, 0.12f, 0.15f, 1},
                       .metal = {0.65f, 0.85f, 0.98f, 1},
                       .glow = {1, 0.95f, 0.7f, 1}},
             // a pale low sun, a cold sky, the snow lighting everything from below
             .light = {.sunAngles = {34, -36, 0},
                       .sun = {0.96f, 0.97f, 1, 1},
                       .intensity = 0.95f,
                       .skyFill = {0.4f, 0.46f, 0.6f, 1},
                       .groundFill = {0.36f, 0.39f, 0.46f, 1},
                       .rim = {0.3f, 0.38f, 0.52f, 1}}},
        .props = kWinterProps,
        .camera = CameraKind::Free,
        .card = {.title = "WINTER",
                 .card = {0.7f, 0.85f, 0.98f, 1},
                 .ink = catalogue_ink::kDark,
                 .select = "SelectMap4"},
        .offer = {.price = 6000,
                  .unlockKey = "unlockMap4",
                  .refusal = "NO MUCH MONEY FOR MAP 4",
                  .purchase = "PURCHASED MAP 4"},
        .winner = {.scriptName = "Winner04UIScript",
                   .prefix = "winUI04",
                   .countsScoreSaved = true,
                   .backdrop = Backdrop::Snowfield,
                   .card = {0.1f, 0.2f, 0.36f, 0.9f}},
        .intro = {.dustOffset = {-1, -1, -3}, .shakeAfter = 0.7f},
    },
    {
        .rules = {.number = 5,
                  .controllerName = "GameLogicSpace",
                  .scene = "Level_05",
                  .winnerScene = "Lv5_Winner",
                  .columnX = {-5, -3, -1},
                  .rowY = {8, 6, 4},
                  .z = 1,
                  .cameraTargetZ = 200,
                  .logsFallbacks = true},
        // a grey moonscape under the stars
        .theme = {.blast = Blast::Sparks,
                  .block = {.color = {0.5f, 0.55f, 0.66f, 1},
                            .shininess = 60,
                            .surface = Surface::Metal},
                  .cross = {.color = {1.0f, 0.42f, 0.18f, 1}, .shininess = 40},
                  .circle = {.color = {0.2f, 0.88f, 1.0f, 1}, .shininess = 40},
                  .base = {.color = {0.25f, 0.27f, 0.32f, 1}, .surface = Surface::Metal},
                  .ground = {.color = {0.42f, 0.4f, 0.44f, 1},
                             .shininess = 4,
                             .surface = Surface::Regolith},
                  .fence = {.color = {0.55f, 0.57f, 0.65f, 1}, .surface = Surface::Metal},
                  .skyTop = {0.0f, 0.0f, 0.04f, 1},
                  .skyBottom = {0.1f, 0.06f, 0.24f, 1},
                  .fog = {0.05f, 0.03f, 0.12f, 1},
                  .sky = SkyKind::Stars,
                  .props = {.wood = {0.3f, 0.3f, 0.34f, 1},
                            .leaves = {0.5f, 0.3f, 0.7f, 1},
                            .stone = {0.34f, 0.33f, 0.36f, 1},
                            .accent = {0.85f, 0.5f, 0.25f, 1},
                            .light = {0.85f, 0.86f, 0.9f, 1},
                            .dark = {0.16f, 0.15f, 0.18f, 1},
                            .metal = {0.7f, 0.72f, 0.78f, 1},
                            .glow = {1, 0.2f, 0.15f, 1}},
                  // a hard white sun in a black sky: little fill, a blue glow round the edges
                  .light = {.sunAngles = {40, -50, 0},
                            .sun = {1, 0.98f, 0.95f, 1},
                            .intensity = 1.15f,
                            .skyFill = {0.2f, 0.2f, 0.3f, 1},
                            .groundFill = {0.13f, 0.12f, 0.14f, 1},
                            .rim = {0.25f, 0.32f, 0.62f, 1}}},
        .props = kSpaceProps,
        .camera = CameraKind::Free,
        .card = {.title = "SPACE",
                 .card = {0.2f, 0.2f, 0.45f, 1},
                 .ink = catalogue_ink::kLight,
                 .select = "SelectMap5"},
        .offer = {.price = 10000,
                  .unlockKey = "unlockMap5",
                  .refusal = "NO MUCH MONEY FOR MAP 5",
                  .purchase = "PURCHASED MAP 5"},
        .winner = {.scriptName = "Winner05UIScript",
                   .prefix = "winUI05",
                   .countsScoreSaved = true,
                   .backdrop = Backdrop::Space,
                   .card = {0.14f, 0.12f, 0.32f, 0.94f}},
        .intro = {.dustOffset = {-1, -0.3f, -2.2f}, .shakeAfter = 0.8f},
    },
}};

// Takes the arena number counted from 1, not an index: arenaRow(3) reads kArenas[2], the Western
// row. The number must lie in 1 to kArenaCount, and nothing here tests it: 0 would become -1 and
// then, cast to size_t, an enormous index. A number that comes from outside the code should pass
// isArenaNumber first. The reference stays valid for the whole run, since the table has static
// storage, so callers may keep it.
constexpr const Arena& arenaRow(int number) { return kArenas[arenaIndex(number)]; }

namespace catalogue_check {

// A row that leaves out a name, its number or its price stops the build here instead of opening
// an arena with an empty scene name or selling nothing for nothing.
constexpr bool complete(const Arena& a, std::size_t index) {
  // A field left out of a designated initialiser keeps its default, and for these string_views
  // that is an empty view, so testing for empty finds the omission. Only presence is tested: a
  // misspelt scene, or a select name copied from another row, passes. Fields outside this list,
  // such as the column and row positions, the colours or the camera kind, fall back to their
  // defaults without stopping the build.
  const bool named = !a.rules.controllerName.empty() && !a.rules.scene.empty() &&
                     !a.rules.winnerScene.empty() && !a.card.title.empty() &&
                     !a.card.select.empty() && !a.winner.scriptName.empty() &&
                     !a.winner.prefix.empty();
  // The first arena is free; every other one is sold and saves its own unlock key.
  const bool sold = index == 0 ? a.offer.free()
                               : !a.offer.free() && !a.offer.unlockKey.empty() &&
                                     !a.offer.refusal.empty() && !a.offer.purchase.empty();
  // The number has to match the row's place because arenaRow finds a row by place alone; with
  // this, arenaRow(n).rules.number is n. The row at index 3 must say 4, so swapping two rows
  // without renumbering them fails, and so does a forgotten number, which stays 0 while the
  // smallest expected value is 1. The index is cast to int so that the comparison is between
  // signed values.
  return a.rules.number == static_cast<int>(index) + 1 && named && sold;
}

// Being constexpr, it can run inside the static_assert below. It folds the whole table into one
// answer and does not tell which row failed; to find that row, assert complete(kArenas[i], i) for
// single values of i.
constexpr bool everyRowComplete() {
  // Each row goes in with its index, because both the expected number and whether the arena must
  // be free or sold depend on the place. Index 0 needs number 1 and price 0; index 1 needs number
  // 2 and a price other than 0, which Skull meets with 1500. The bound comes from the table, so an
  // added row is checked without a change here.
  for (std::size_t i = 0; i < kArenas.size(); ++i)
    if (!complete(kArenas[i], i)) return false;
  // Reached only when no row failed, since the first incomplete one returns false at once.
  return true;
}

}  // namespace catalogue_check

// Has to follow both the table and the two check functions, as a constexpr function can be
// evaluated only after its definition. It is evaluated in each source file that includes this
// header and costs nothing at run time. Its text is the same whichever rule was broken. Missing
// props do not get this far: the unbound reference already makes the table itself ill-formed.
static_assert(catalogue_check::everyRowComplete(),
              "every arena needs its whole row: rules, props, card, offer and winner screen");

}  // namespace bt
