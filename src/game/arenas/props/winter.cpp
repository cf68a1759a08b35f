/*
 * Builds the winter arena's scenery from constant tables of simple shapes, then adds a penguin and
 * clouds in code. Each part table describes one prop around its own origin, and kScenery sets the
 * props down with a place, a scale and a turn. motion puts its penguin relative to the site's
 * board instead. Both leave through kWinterProps, the one name here outside the unnamed namespace.
 * The part tables must stand before kScenery, which refers to them.
 */
#include "game/arenas/catalogue.h"
#include "game/arenas/props/prop_kit.h"
#include "game/presentation/Rotating.h"

namespace bt {

namespace {

using P = PropPaint;
using S = MeshShape;

// A part's place is its middle and its size the full extent, so the trunk (middle 0.4, height 0.8)
// stands on 0. The lowest cone runs from 0.5 to 2.3 and the next starts at 1.65, so no gap shows
// between the tiers.
constexpr PropPart kPine[] = {{S::Cylinder, {0, 0.4f, 0}, {0.3f, 0.8f, 0.3f}, P::Wood},
                              {S::Cone, {0, 1.4f, 0}, {2.2f, 1.8f, 2.2f}, P::Leaves},
                              {S::Cone, {0, 2.4f, 0}, {1.7f, 1.5f, 1.7f}, P::Leaves},
                              {S::Cone, {0, 3.2f, 0}, {1.1f, 1.2f, 1.1f}, P::Leaves},
                              {S::Cone, {0, 3.65f, 0}, {0.55f, 0.5f, 0.55f}, P::Light}};
// The front faces -z: the nose cone is tipped -90 degrees about x to point that way, and the two
// small dark spheres sit on the same side.
constexpr PropPart kSnowman[] = {
    {S::Sphere, {0, 0.6f, 0}, {1.3f, 1.2f, 1.3f}, P::Light},
    {S::Sphere, {0, 1.55f, 0}, {0.9f, 0.9f, 0.9f}, P::Light},
    {S::Sphere, {0, 2.25f, 0}, {0.65f, 0.65f, 0.65f}, P::Light},
    {S::Cone, {0, 2.25f, -0.45f}, {0.14f, 0.4f, 0.14f}, P::Accent, {-90, 0, 0}},
    {S::Cylinder, {0, 2.62f, 0}, {0.6f, 0.06f, 0.6f}, P::Dark},
    {S::Cylinder, {0, 2.82f, 0}, {0.4f, 0.4f, 0.4f}, P::Dark},
    {S::Sphere, {0, 1.6f, -0.44f}, {0.1f, 0.1f, 0.1f}, P::Dark},
    {S::Sphere, {0, 1.3f, -0.5f}, {0.1f, 0.1f, 0.1f}, P::Dark}};
constexpr PropPart kIce[] = {
    {S::Box, {0, 0.45f, 0}, {1.4f, 0.9f, 1.2f}, P::Metal, {0, 20, 0}},
    {S::Box, {0.6f, 0.3f, 0.6f}, {0.8f, 0.6f, 0.8f}, P::Metal, {0, -15, 0}}};
// One unit across, so the scale in kScenery is the pond's width: 4 there makes it 4 across.
constexpr PropPart kIcePond[] = {{S::Cylinder, {0, 0.02f, 0}, {1, 0.04f, 1}, P::Metal}};

// Centred on the ground, so only the upper halves show: mounds 0.25 and 0.18 high before scaling.
constexpr PropPart kDrift[] = {{S::Sphere, {0, 0, 0}, {1.6f, 0.5f, 1}, P::Light},
                               {S::Sphere, {0.6f, 0, 0.2f}, {1, 0.36f, 0.8f}, P::Light}};
constexpr PropPart kCrystal[] = {
    {S::Cone, {0, 0.3f, 0}, {0.25f, 0.6f, 0.25f}, P::Metal, {0, 0, 10}},
    {S::Cone, {0.15f, 0.2f, 0.05f}, {0.16f, 0.4f, 0.16f}, P::Metal, {0, 0, -25}},
    {S::Cone, {-0.14f, 0.17f, -0.04f}, {0.14f, 0.34f, 0.14f}, P::Metal, {15, 0, 30}}};
constexpr PropPart kSapling[] = {{S::Cone, {0, 0.45f, 0}, {0.6f, 0.7f, 0.6f}, P::Leaves},
                                 {S::Cone, {0, 0.8f, 0}, {0.4f, 0.5f, 0.4f}, P::Leaves},
                                 {S::Cone, {0, 0.98f, 0}, {0.22f, 0.2f, 0.22f}, P::Light}};

// Mountains all round the valley, since the camera turns all the way round the board.
// Dark with pines, so they stand out of the snow's white haze.
constexpr PropPart kPeaks[] = {{S::Ridge, {0, 13, 0}, {170, 26, 1}, P::Leaves}};
// Frozen puddles and a trail of footprints to the board.
constexpr PropPart kFrozenPuddle[] = {{S::Cylinder, {0, 0.02f, 0}, {1.4f, 0.03f, 0.9f}, P::Metal}};
// One left and one right print, 0.45 apart along the walk; just 0.03 of each rises above the
// ground.
constexpr PropPart kFootprint[] = {{S::Sphere, {-0.22f, 0, 0}, {0.22f, 0.06f, 0.36f}, P::Stone},
                                   {S::Sphere, {0.22f, 0, 0.45f}, {0.22f, 0.06f, 0.36f}, P::Stone}};

// Each ridge is 170 wide and stands 62 from the origin, so its ends reach 85 to either side and
// cross its neighbours at the corners, closing the ring. The -3 sinks their feet below the ground.
// The footprints' extra 4 and offset repeat the pair into a trail.
constexpr Placement kScenery[] = {{kPeaks, {0, -3, 62}, 1, 0},
                                  {kPeaks, {62, -3, 0}, 1, 90},
                                  {kPeaks, {-62, -3, 0}, 1, -90},
                                  {kPeaks, {0, -3, -62}, 1, 180},
                                  {kFrozenPuddle, {-3.4f, 0, -7.5f}, 1.4f, 30},
                                  {kFrozenPuddle, {3.6f, 0, -2}, 1, -20},
                                  {kFootprint, {0.6f, 0, -8}, 0.9f, -8, 4, {-0.15f, 0, 1.1f}},
                                  {kDrift, {-1.4f, 0, -5}, 1, 10},
                                  {kDrift, {1.8f, 0, -7}, 1.2f, -20},
                                  {kDrift, {2.4f, 0, -2.5f}, 0.8f, 60},
                                  {kCrystal, {-2.4f, 0, -2.5f}, 1.2f, 0},
                                  {kCrystal, {0.6f, 0, -4}, 0.9f, 50},
                                  {kSapling, {-2.6f, 0, -6}, 1.2f, 0},
                                  {kSapling, {2.9f, 0, -4.5f}, 1, 30},
                                  {kPine, {-7, 0, 7}, 1.3f, 0},
                                  {kPine, {-10, 0, 13}, 1.7f, 30},
                                  {kPine, {9, 0, 9}, 1.5f, 10},
                                  {kPine, {12, 0, 18}, 2, 50},
                                  {kPine, {-4, 0, 22}, 2.2f, 70},
                                  {kPine, {5, 0, 28}, 2.4f, 0},
                                  {kSnowman, {-5, 0, 4}, 1, 160},
                                  {kIce, {7.5f, 0, 4.5f}, 1, 0},
                                  {kIcePond, {3, 0, 10}, 4, 0},
                                  {kHill, {-35, -6, 90}, 50, 0},
                                  {kHill, {30, -8, 100}, 55, 0}};

void motion(Scene& scene, const PropSite& s) {
  Object& penguin = movingRoot(scene, "Penguin", {s.board.x + 5.5f, s.ground, s.board.z + 2});
  place(penguin,
        {"Body", MeshShape::Sphere, {0, 1, 0}, {1.2f, 1.8f, 1.1f}, paint({0.1f, 0.1f, 0.14f, 1})});
  // Pushed 0.3 towards -z, its front reaches -0.65 against the body's -0.55; that 0.1 is what lets
  // the white show.
  place(penguin,
        {"Belly", MeshShape::Sphere, {0, 0.9f, -0.3f}, {0.9f, 1.4f, 0.7f}, paint({1, 1, 1, 1})});
  place(penguin, {"Beak",
                  MeshShape::Cone,
                  {0, 1.6f, -0.65f},
                  {0.25f, 0.4f, 0.25f},
                  paint({1, 0.6f, 0.1f, 1}),
                  {-90, 0, 0}});
  penguin.add<Rotating>(Spin::Penguin, &penguin).speed = 20;
  clouds(scene, s, 26);
}

}  // namespace

const ArenaProps kWinterProps{kScenery, motion};

}  // namespace bt
