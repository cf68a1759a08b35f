/*
 * Sets a desert arena around the board, with still scenery held in constant tables and moving
 * pieces built on demand. The tables stack simple shapes into cacti, a water tower, rails and
 * mesas, and then place them from the foreground out to the far range. The motion function builds
 * a train, a balloon and a windmill by hand, each under its own moving root, and leaves vultures
 * and clouds to the shared helpers. Things that stand or start near the earth are measured from
 * the ground, while birds and clouds are measured from the board.
 */
#include "engine/physics/body.h"
#include "game/arenas/catalogue.h"
#include "game/arenas/props/prop_kit.h"
#include "game/presentation/BaloonForce.h"
#include "game/presentation/MovimentoTreno.h"
#include "game/presentation/Rotating.h"

namespace bt {

namespace {

using P = PropPaint;
using S = MeshShape;

// Each arm is a level piece rolled 90 about z plus an upright one at its outer end. The right
// elbow spans x 0.15 to 0.75, so it starts inside the trunk and reaches the upright at 0.72. Move
// one piece and the arm comes apart.
constexpr PropPart kCactus[] = {
    {S::Cylinder, {0, 1.2f, 0}, {0.5f, 2.4f, 0.5f}, P::Leaves},
    {S::Sphere, {0, 2.4f, 0}, {0.5f, 0.4f, 0.5f}, P::Leaves},
    {S::Cylinder, {0.45f, 1.2f, 0}, {0.28f, 0.6f, 0.28f}, P::Leaves, {0, 0, 90}},
    {S::Cylinder, {0.72f, 1.6f, 0}, {0.28f, 0.9f, 0.28f}, P::Leaves},
    {S::Cylinder, {-0.4f, 1.5f, 0}, {0.25f, 0.5f, 0.25f}, P::Leaves, {0, 0, 90}},
    {S::Cylinder, {-0.62f, 1.85f, 0}, {0.25f, 0.7f, 0.25f}, P::Leaves}};
constexpr PropPart kWaterTower[] = {
    {S::Cylinder, {0.9f, 1.6f, 0.9f}, {0.18f, 3.2f, 0.18f}, P::Wood},
    {S::Cylinder, {-0.9f, 1.6f, 0.9f}, {0.18f, 3.2f, 0.18f}, P::Wood},
    {S::Cylinder, {0.9f, 1.6f, -0.9f}, {0.18f, 3.2f, 0.18f}, P::Wood},
    {S::Cylinder, {-0.9f, 1.6f, -0.9f}, {0.18f, 3.2f, 0.18f}, P::Wood},
    {S::Cylinder, {0, 4.1f, 0}, {2.6f, 1.8f, 2.6f}, P::Wood},
    {S::Cone, {0, 5.5f, 0}, {2.9f, 1, 2.9f}, P::Dark},
    {S::Cylinder, {1.2f, 2.3f, -0.3f}, {0.12f, 1.6f, 0.12f}, P::Metal}};
// Runs across the track, and is one piece of a row that the placement repeats.
constexpr PropPart kRailSleeper[] = {{S::Box, {0, 0.06f, 0}, {0.3f, 0.12f, 2}, P::Dark}};
// The rails start at 0.1 and the sleepers end at 0.12, so the rails bite in slightly and no gap
// shows.
constexpr PropPart kRails[] = {{S::Box, {0, 0.16f, 0.6f}, {80, 0.12f, 0.1f}, P::Metal},
                               {S::Box, {0, 0.16f, -0.6f}, {80, 0.12f, 0.1f}, P::Metal}};
// The board is centred at 1.8 and 0.8 high, so it overlaps the posts' tops at 2 and hides them.
constexpr PropPart kSaloonSign[] = {{S::Cylinder, {-1, 1, 0}, {0.15f, 2, 0.15f}, P::Wood},
                                    {S::Cylinder, {1, 1, 0}, {0.15f, 2, 0.15f}, P::Wood},
                                    {S::Box, {0, 1.8f, 0}, {2.6f, 0.8f, 0.12f}, P::Accent}};

// The cap is centred on the stem's flat end to round it off, and the accent is a flower on top.
constexpr PropPart kSmallCactus[] = {{S::Cylinder, {0, 0.35f, 0}, {0.25f, 0.7f, 0.25f}, P::Leaves},
                                     {S::Sphere, {0, 0.7f, 0}, {0.25f, 0.2f, 0.25f}, P::Leaves},
                                     {S::Sphere, {0, 0.8f, 0}, {0.1f, 0.1f, 0.1f}, P::Accent}};
// The dark hoop is slightly wider than the ball and tilted on two axes, so it breaks up the smooth
// outline.
constexpr PropPart kTumbleweed[] = {
    {S::Sphere, {0, 0.3f, 0}, {0.6f, 0.55f, 0.6f}, P::Wood},
    {S::Torus, {0, 0.3f, 0}, {0.62f, 0.62f, 0.5f}, P::Dark, {30, 40, 0}}};
// The horns are mirrored, and the roll of 70 lays each one almost level with its tip outwards.
constexpr PropPart kCowSkull[] = {
    {S::Sphere, {0, 0.12f, 0}, {0.4f, 0.22f, 0.55f}, P::Light},
    {S::Cone, {0.3f, 0.16f, 0.12f}, {0.08f, 0.4f, 0.08f}, P::Light, {0, 0, -70}},
    {S::Cone, {-0.3f, 0.16f, 0.12f}, {0.08f, 0.4f, 0.08f}, P::Light, {0, 0, 70}}};
// A torus is upright without a turn, so the spokes are two plain bars crossed in the same plane.
constexpr PropPart kWheel[] = {{S::Torus, {0, 0.5f, 0}, {1.2f, 1.2f, 0.5f}, P::Wood, {0, 0, 0}},
                               {S::Box, {0, 0.5f, 0}, {0.9f, 0.06f, 0.06f}, P::Wood},
                               {S::Box, {0, 0.5f, 0}, {0.06f, 0.9f, 0.06f}, P::Wood}};

// Flat-topped mesas and, behind them, a far range in the heat haze.
// A wide flat top on a skirt of scree: two stacked cylinders, the lower one broader.
constexpr PropPart kMesa[] = {{S::Cylinder, {0, 3, 0}, {80, 6, 44}, P::Stone},
                              {S::Cylinder, {0, 8, 0}, {64, 6, 34}, P::Stone},
                              {S::Cylinder, {0, 11.2f, 0}, {62, 0.5f, 33}, P::Accent}};
// The upper column starts at 4 and the base ends at 5, so they overlap and leave no seam.
constexpr PropPart kButte[] = {{S::Cylinder, {0, 2.5f, 0}, {16, 5, 16}, P::Stone},
                               {S::Cylinder, {0, 8, 0}, {10, 8, 10}, P::Stone}};
// Centred at half its height, so the ridge rises from its placement's level.
constexpr PropPart kFarRange[] = {{S::Ridge, {0, 12, 0}, {320, 24, 1}, P::Stone}};
// Wheel ruts in the sand, running from the foreground past the board.
constexpr PropPart kRut[] = {{S::Box, {0, 0.01f, 0}, {0.18f, 0.02f, 9}, P::Dark}};

// The sleepers start at x -40 and repeat 81 times one unit apart, so the last is at -40 + 80 = 40,
// matching the 80-long rails. Change the rails' length and the count and start must follow. The
// hills are mostly buried: the first is 60 * 0.45 = 27 high and centred 10 below ground, so only
// 13.5 - 10 = 3.5 shows. The ruts are one strip placed twice, 0.9 apart.
constexpr Placement kScenery[] = {{kMesa, {-60, 0, 110}, 1, 20},
                                  {kMesa, {70, 0, 130}, 1.2f, -10},
                                  {kButte, {24, 0, 85}, 1, 0},
                                  {kFarRange, {0, -2, 170}, 1, 0},
                                  {kRut, {-3.6f, 0, -4}, 1, 8, 2, {0.9f, 0, 0}},
                                  {kSmallCactus, {-2.2f, 0, -3.5f}, 1.1f, 0},
                                  {kSmallCactus, {2.5f, 0, -5}, 0.9f, 40},
                                  {kTumbleweed, {0.9f, 0, -4.2f}, 1, 0},
                                  {kCowSkull, {-0.8f, 0, -6.5f}, 1.3f, 20},
                                  {kWheel, {3, 0, -1.6f}, 1, 70},
                                  {kRock, {-1.5f, 0, -8}, 0.4f, 0},
                                  {kRock, {2.4f, 0, -2.2f}, 0.35f, 80},
                                  {kCactus, {-7, 0, 8}, 1.3f, 0},
                                  {kCactus, {8, 0, 10}, 1.1f, 200},
                                  {kCactus, {-12, 0, 18}, 1.6f, 60},
                                  {kCactus, {4, 0, 22}, 1.4f, 120},
                                  {kWaterTower, {-8, 0, 30}, 1.5f, 15},
                                  {kSaloonSign, {5.5f, 0, 5}, 1, -15},
                                  {kRails, {0, 0, 40}, 1, 0},
                                  {kRailSleeper, {-40, 0, 40}, 1, 0, 81, {1, 0, 0}},
                                  {kRock, {-4.5f, 0, 4}, 0.8f, 0},
                                  {kRock, {12, 0, 16}, 2.2f, 40},
                                  {kHill, {-40, -10, 120}, 60, 0},
                                  {kHill, {35, -14, 140}, 70, 0}};

// Takes the position of the tower's foot, so callers pass a point on the ground. The tower is 10
// high and centred at 5.
void windmill(Scene& scene, Vec3 at, Color wood) {
  Object& mill = movingRoot(scene, "Windmill", at);
  place(mill, {"Tower", MeshShape::Cylinder, {0, 5, 0}, {0.6f, 10, 0.6f}, paint(wood)});
  // A separate hub, so the blades can turn while the tower stays out of it. It sits at the tower's
  // top and 0.6 towards the camera, clear of the tower's radius of 0.3.
  Object& blades = mill.createChild("Propeller");
  blades.transform().setLocalPosition({0, 10, -0.6f});
  // Each bar is centred on the hub and so makes two arms: four bars at 0, 45, 90 and 135 degrees
  // give eight. With bars 7 long, the lowest point of the sweep is 6.5 above the foot.
  for (int k = 0; k < 4; ++k)
    place(blades, {"Blade",
                   MeshShape::Box,
                   {},
                   {0.5f, 7, 0.1f},
                   paint({0.9f, 0.9f, 0.85f, 1}),
                   {0, 0, static_cast<float>(k) * 45}});
  // Attached to the mill but handed the hub, which holds just the blades.
  mill.add<Rotating>(Spin::Propeller, &blades).speed = 10;
}

// The pieces do not depend on each other, so their order here is free; within each, the root comes
// first because its parts are made as its children.
void motion(Scene& scene, const PropSite& s) {
  // The train enters from the left just out of sight and leaves far to the right.
  Object& train =
      movingRoot(scene, "Train", {s.board.x - 45, s.ground + 1.2f, s.board.z + 70}, {0, 90, 0});
  constexpr Material kIron = paint({0.15f, 0.15f, 0.17f, 1});
  // Laid along z by the turn about x. The root's own quarter turn points local +z to the right, so
  // the boiler leads and whatever has a negative z trails behind it.
  place(train,
        {"Boiler", MeshShape::Cylinder, {0, 0.6f, 1.5f}, {1.6f, 4, 1.6f}, kIron, {90, 0, 0}});
  place(train,
        {"Cab", MeshShape::Box, {0, 1, -1.2f}, {2.2f, 2.6f, 2}, paint({0.6f, 0.1f, 0.08f, 1})});
  // A cone turned over, so the chimney flares towards the top.
  place(train,
        {"Chimney", MeshShape::Cone, {0, 2.2f, 2.8f}, {0.8f, 1.2f, 0.8f}, kIron, {180, 0, 0}});
  // Counting from 1 keeps the first wagon clear of the cab. The centres fall at -5.4, -9.6 and
  // -13.8, and wagons 3.6 long at a spacing of 4.2 leave gaps of 0.6.
  for (int k = 1; k <= 3; ++k)
    place(train, {"Wagon",
                  MeshShape::Box,
                  {0, 0.8f, -1.2f - 4.2f * static_cast<float>(k)},
                  {2.2f, 2, 3.6f},
                  paint({0.5f, 0.35f, 0.2f, 1})});
  // Given the root, so engine and wagons move as one rigid piece with no couplings to work out.
  train.add<MovimentoTreno>(&train);

  // The root is the middle of the envelope. The basket hangs 6.5 below it with its floor at -7.2,
  // so the balloon starts with that floor 7.8 above the ground.
  Object& balloon = movingRoot(scene, "Balloon", {s.board.x - 40, s.ground + 15, s.board.z + 90});
  place(balloon, {"Envelope", MeshShape::Sphere, {}, {8, 9, 8}, paint({0.9f, 0.3f, 0.2f, 1})});
  place(
      balloon,
      {"Basket", MeshShape::Box, {0, -6.5f, 0}, {1.6f, 1.4f, 1.6f}, paint({0.5f, 0.35f, 0.2f, 1})});
  // Light and draggy: it rises at about 10 units a second and drifts at half that.
  balloon.add<Body>(0.002f, 0.5f);
  // Body and force both sit on the root, and the envelope and basket follow as its children.
  balloon.add<BaloonForce>();

  // Uses the ground height, because the tower's foot is the point passed in.
  windmill(scene, {s.board.x + 16, s.ground, s.board.z + 30}, {0.45f, 0.3f, 0.18f, 1});
  // Three birds take one each of flock()'s three offsets: x radii of 10, 12 and 14 and heights of
  // 20.5, 22 and 23.5 above the board.
  flock(scene, s,
        {.name = "Vultures",
         .centre = {-6, 22, 45},
         .radius = 12,
         .count = 3,
         .colour = {0.16f, 0.1f, 0.08f, 1},
         .speed = 30,
         .wingSpan = 2.2f});
  // Higher than the vultures, whose topmost bird is at 23.5, so the birds pass below the clouds.
  clouds(scene, s, 30);
}

}  // namespace

// Holds a plain function pointer, so motion() keeps no state between calls, and each call builds a
// fresh set of moving props.
const ArenaProps kWesternProps{kScenery, motion};

}  // namespace bt
