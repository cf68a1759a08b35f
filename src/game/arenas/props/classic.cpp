#include "game/arenas/catalogue.h"
#include "game/arenas/props/prop_kit.h"

namespace bt {

namespace {

using P = PropPaint;
using S = MeshShape;

// The trunk is 1.6 high and centred at 0.8, so its foot rests at y 0. Placements rely on this to
// stand a tree on the ground at whatever scale.
constexpr PropPart kTree[] = {{S::Cylinder, {0, 0.8f, 0}, {0.35f, 1.6f, 0.35f}, P::Wood},
                              {S::Sphere, {0, 2.4f, 0}, {2, 1.9f, 2}, P::Leaves},
                              {S::Sphere, {0.5f, 2.9f, 0.3f}, {1.3f, 1.2f, 1.3f}, P::Leaves}};
constexpr PropPart kBush[] = {{S::Sphere, {0, 0.35f, 0}, {1.4f, 0.9f, 1.2f}, P::Leaves},
                              {S::Sphere, {0.3f, 0.65f, 0}, {0.25f, 0.25f, 0.25f}, P::Accent}};
// The light centre sits 0.1 nearer the camera than the bloom: its front reaches z -0.17 while the
// bloom ends at -0.15, so it shows instead of being swallowed.
constexpr PropPart kFlower[] = {{S::Cylinder, {0, 0.3f, 0}, {0.06f, 0.6f, 0.06f}, P::Dark},
                                {S::Sphere, {0, 0.65f, 0}, {0.3f, 0.3f, 0.3f}, P::Accent},
                                {S::Sphere, {0, 0.65f, -0.1f}, {0.14f, 0.14f, 0.14f}, P::Light}};

constexpr PropPart kTuft[] = {
    {S::Cone, {0, 0.25f, 0}, {0.12f, 0.5f, 0.12f}, P::Leaves, {0, 0, 12}},
    {S::Cone, {0.12f, 0.2f, 0.05f}, {0.1f, 0.4f, 0.1f}, P::Dark, {0, 0, -18}}};
// Centred lower than half their height, so the stones look sunk into the grass.
constexpr PropPart kPebbles[] = {{S::Sphere, {0, 0.05f, 0}, {0.5f, 0.2f, 0.4f}, P::Stone},
                                 {S::Sphere, {0.45f, 0.04f, 0.2f}, {0.3f, 0.14f, 0.28f}, P::Stone}};
constexpr PropPart kMushroom[] = {{S::Cylinder, {0, 0.12f, 0}, {0.08f, 0.24f, 0.08f}, P::Light},
                                  {S::Sphere, {0, 0.25f, 0}, {0.3f, 0.18f, 0.3f}, P::Accent}};

// Far blue mountains behind the green hills, one step hazier each: the skyline a tall phone
// shows over the board.
constexpr PropPart kMountains[] = {{S::Ridge, {0, 17, 0}, {340, 34, 1}, P::Stone}};
constexpr PropPart kDowns[] = {{S::Ridge, {0, 7, 0}, {240, 14, 1}, P::Leaves}};
// Darker patches in the grass and a trodden path up to the board: the field in front is ground,
// not a green sheet.
constexpr PropPart kPatch[] = {{S::Cylinder, {0, 0.01f, 0}, {1, 0.02f, 0.7f}, P::Leaves}};
constexpr PropPart kStep[] = {{S::Cylinder, {0, 0.02f, 0}, {0.55f, 0.04f, 0.42f}, P::Stone}};

// The meadow runs right up to the player: flowers, grass and pebbles in the front, low enough to
// leave every cell in sight. Few of them: the grass's own grain fills the field between, and
// every piece is a draw a software GL pays for in each frame.
constexpr Placement kScenery[] = {{kTree, {-7.5f, 0, 8}, 1.2f, 0},
                                  {kFlower, {-1.6f, 0, -6}, 0.8f, 0, 2, {-0.5f, 0, -1.1f}},
                                  {kFlower, {1.9f, 0, -5.5f}, 0.7f, 40, 2, {0.45f, 0, -1.2f}},
                                  {kTuft, {-0.6f, 0, -4}, 1.2f, 0, 2, {0.45f, 0, -1.3f}},
                                  {kTuft, {1, 0, -3.2f}, 1.1f, 60, 2, {-0.2f, 0, -1.4f}},
                                  {kPebbles, {0.3f, 0, -7.5f}, 1, 30},
                                  {kMushroom, {2.6f, 0, -2.4f}, 1.2f, 0},
                                  {kTree, {8.5f, 0, 12}, 1.4f, 40},
                                  {kTree, {-13, 0, 20}, 1.6f, 80},
                                  {kTree, {15, 0, 24}, 1.5f, 10},
                                  {kBush, {-5.5f, 0, 4.5f}, 1, 0},
                                  {kBush, {6, 0, 5}, 0.9f, 30},
                                  {kFlower, {-4.2f, 0, 3.6f}, 1, 0, 5, {-0.7f, 0, 0.5f}},
                                  {kFlower, {4.4f, 0, 3.8f}, 1, 0, 5, {0.7f, 0, 0.45f}},
                                  {kRock, {3, 0, 9}, 1, 20},
                                  {kHill, {-30, -4, 70}, 40, 0},
                                  {kHill, {25, -6, 80}, 50, 0},
                                  {kHill, {0, -8, 110}, 60, 0},
                                  {kMountains, {-30, -3, 200}, 1, 0},
                                  {kMountains, {150, -3, 230}, 1, -12},
                                  {kDowns, {40, -2, 140}, 1, 6},
                                  {kPatch, {-3.2f, 0, -6.5f}, 2.4f, 20},
                                  {kPatch, {3.4f, 0, -3}, 1.8f, -30},
                                  {kPatch, {-6, 0, 1}, 2.8f, 60},
                                  {kStep, {-0.3f, 0, -4.6f}, 1, 10, 4, {0.25f, 0, -1.35f}}};

void motion(Scene& scene, const PropSite& s) {
  clouds(scene, s, 22);
  flock(scene, s,
        {.name = "Birds",
         .centre = {4, 11, 26},
         .radius = 10,
         .count = 4,
         .colour = {0.15f, 0.16f, 0.2f, 1},
         .speed = 50,
         .wingSpan = 2.6f});
}

}  // namespace

// The span views kScenery without copying it, which works because the table lives as long as the
// program.
const ArenaProps kClassicProps{kScenery, motion};

}  // namespace bt
