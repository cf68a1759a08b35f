/*
 * Dresses a graveyard arena in two halves: constant tables for everything that stands still, and a
 * function that builds what moves. The part tables give each prop's shapes in its own units, and
 * the placement table stands them around the board with a size, a turn and sometimes a repeat. The
 * moving half hangs a turning lamp, a barrel and a ring of bats under the scene's shared animation
 * object, and attaches the components that drive them. Both halves leave through one ArenaProps
 * value at the end, so neither is called from here.
 */
#include "game/arenas/catalogue.h"
#include "game/arenas/props/prop_kit.h"
#include "game/presentation/ExplodingEffect.h"
#include "game/presentation/Rotating.h"
#include "game/presentation/effects.h"

namespace bt {

namespace {

using P = PropPaint;
using S = MeshShape;

// The slab fills heights 0 to 1.2, and the cylinder is centred on its top edge. Turned 90 about x,
// the cylinder becomes an upright disc as wide (0.9) and as thick (0.22) as the slab, which gives
// the stone its rounded head. Change the slab's width or thickness and the disc must follow.
constexpr PropPart kTombstone[] = {
    {S::Box, {0, 0.6f, 0}, {0.9f, 1.2f, 0.22f}, P::Stone},
    {S::Cylinder, {0, 1.2f, 0}, {0.9f, 0.22f, 0.9f}, P::Stone, {90, 0, 0}},
    {S::Box, {0, 0.05f, -0.3f}, {1.1f, 0.1f, 0.5f}, P::Dark}};
// The crossbar sits above the middle of the post, at 1.15 of 1.6, so it reads as an upright cross.
constexpr PropPart kGraveCross[] = {{S::Box, {0, 0.8f, 0}, {0.18f, 1.6f, 0.18f}, P::Wood},
                                    {S::Box, {0, 1.15f, 0}, {0.8f, 0.18f, 0.18f}, P::Wood}};
// A negative roll leans a branch to the right, a positive one to the left. Each centre is set so
// that the lower end lies inside the trunk: the first branch is 1.2 long at -40, so its foot is at
// about x 0.06, within the trunk's radius of 0.15. Lengthen or tilt a branch and its centre has to
// move too.
constexpr PropPart kDeadTree[] = {
    {S::Cylinder, {0, 1.5f, 0}, {0.3f, 3, 0.3f}, P::Wood},
    {S::Cylinder, {0.45f, 2.4f, 0}, {0.14f, 1.2f, 0.14f}, P::Wood, {0, 0, -40}},
    {S::Cylinder, {-0.4f, 2.8f, 0}, {0.12f, 1, 0.12f}, P::Wood, {0, 0, 45}},
    {S::Cylinder, {0.2f, 3.3f, 0}, {0.1f, 0.8f, 0.1f}, P::Wood, {0, 0, -20}}};
// The eyes are on the -z side, which faces the camera, so placements keep the yaw small or the
// face turns away.
constexpr PropPart kPumpkin[] = {
    {S::Sphere, {0, 0.3f, 0}, {0.8f, 0.6f, 0.8f}, P::Accent},
    {S::Cylinder, {0, 0.65f, 0}, {0.08f, 0.2f, 0.08f}, P::Leaves},
    {S::Sphere, {-0.15f, 0.35f, -0.36f}, {0.12f, 0.12f, 0.05f}, P::Glow},
    {S::Sphere, {0.15f, 0.35f, -0.36f}, {0.12f, 0.12f, 0.05f}, P::Glow}};

// The arena's namesake, half buried in its hill behind the graves, eyes aglow.
constexpr PropPart kSkull[] = {{S::Sphere, {0, 1.45f, 0}, {2, 1.85f, 2.1f}, P::Light},
                               {S::Box, {0, 0.55f, -0.2f}, {1.25f, 0.7f, 1.3f}, P::Light},
                               {S::Sphere, {-0.46f, 1.2f, -0.82f}, {0.62f, 0.55f, 0.4f}, P::Dark},
                               {S::Sphere, {0.46f, 1.2f, -0.82f}, {0.62f, 0.55f, 0.4f}, P::Dark},
                               {S::Sphere, {-0.46f, 1.2f, -0.98f}, {0.2f, 0.2f, 0.1f}, P::Glow},
                               {S::Sphere, {0.46f, 1.2f, -0.98f}, {0.2f, 0.2f, 0.1f}, P::Glow},
                               {S::Cone, {0, 0.8f, -0.98f}, {0.26f, 0.34f, 0.12f}, P::Dark},
                               {S::Box, {0, 0.36f, -0.86f}, {0.9f, 0.1f, 0.05f}, P::Dark},
                               {S::Box, {-0.3f, 0.42f, -0.87f}, {0.06f, 0.22f, 0.05f}, P::Dark},
                               {S::Box, {0, 0.42f, -0.87f}, {0.06f, 0.22f, 0.05f}, P::Dark},
                               {S::Box, {0.3f, 0.42f, -0.87f}, {0.06f, 0.22f, 0.05f}, P::Dark}};
// One unit wide, so the placement's scale is the mound's width.
constexpr PropPart kMound[] = {{S::Sphere, {0, 0, 0}, {1, 0.5f, 0.8f}, P::Dark}};
// The flame is centred at 0.47 and is 0.14 high, so its foot meets the top of the wax at 0.4.
constexpr PropPart kCandle[] = {{S::Cylinder, {0, 0.2f, 0}, {0.14f, 0.4f, 0.14f}, P::Light},
                                {S::Sphere, {0, 0.47f, 0}, {0.08f, 0.14f, 0.08f}, P::Glow}};
// The sockets are set just inside the front of the head, so only shallow dark hollows show.
constexpr PropPart kLittleSkull[] = {
    {S::Sphere, {0, 0.2f, 0}, {0.4f, 0.36f, 0.42f}, P::Light},
    {S::Sphere, {-0.09f, 0.2f, -0.17f}, {0.12f, 0.11f, 0.06f}, P::Dark},
    {S::Sphere, {0.09f, 0.2f, -0.17f}, {0.12f, 0.11f, 0.06f}, P::Dark}};
// Rolled 90 about z, the shaft runs along x from -0.3 to 0.3, and a knob covers each end.
constexpr PropPart kBone[] = {
    {S::Cylinder, {0, 0.05f, 0}, {0.07f, 0.6f, 0.07f}, P::Light, {0, 0, 90}},
    {S::Sphere, {0.3f, 0.05f, 0}, {0.12f, 0.12f, 0.12f}, P::Light},
    {S::Sphere, {-0.3f, 0.05f, 0}, {0.12f, 0.12f, 0.12f}, P::Light}};

// Black hills behind the skull's mound, jagged with dead woods, and a nearer line of them.
constexpr PropPart kDarkHills[] = {{S::Ridge, {0, 8, 0}, {160, 16, 1}, P::Dark}};
// Lower and shorter than the far ridge, so that ridge still shows above and beside it.
constexpr PropPart kNearHills[] = {{S::Ridge, {0, 4.5f, 0}, {90, 9, 1}, P::Dark}};
// Sunken graves in the earth before the board.
constexpr PropPart kGrave[] = {{S::Box, {0, 0.02f, 0}, {1, 0.05f, 2}, P::Dark},
                               {S::Box, {0, 0.06f, 0.85f}, {0.9f, 0.1f, 0.18f}, P::Stone}};

// A negative z stands between the camera and the board, so those pieces stay low; tall ones go
// behind or to the sides. Candles use the repeat: three from (-1.8, -4) in steps of (0.5, -1.4)
// end at (-0.8, -6.8). The mound's centre is 2 below ground and its half height is 22 * 0.5 / 2 =
// 5.5, so its crown reaches 3.5, the height the skull is placed at.
constexpr Placement kScenery[] = {{kDarkHills, {10, -2, 70}, 1, 0},
                                  {kNearHills, {-30, -1, 48}, 1, 10},
                                  {kGrave, {-3.1f, 0, -6}, 1, 12},
                                  {kGrave, {3.4f, 0, -7}, 1, -8},
                                  {kMound, {-2, -2, 38}, 22, 0},
                                  {kSkull, {-2, 3.5f, 36}, 5.5f, 8},
                                  {kCandle, {-1.8f, 0, -4}, 1, 0, 3, {0.5f, 0, -1.4f}},
                                  {kCandle, {2.1f, 0, -3.5f}, 1.2f, 0, 2, {-0.3f, 0, -1.8f}},
                                  {kLittleSkull, {0.8f, 0, -5.5f}, 1.2f, -20},
                                  {kLittleSkull, {-2.8f, 0, -2}, 1, 25},
                                  {kBone, {-0.6f, 0, -7}, 1.1f, 35},
                                  {kBone, {1.6f, 0, -2.5f}, 0.9f, -50},
                                  {kPumpkin, {2.8f, 0, -1.5f}, 0.6f, -30},
                                  {kTombstone, {-6.5f, 0, 6}, 1.1f, 10},
                                  {kTombstone, {-9, 0, 10}, 1.2f, -15},
                                  {kTombstone, {7, 0, 7}, 1.1f, -10},
                                  {kTombstone, {5.5f, 0, 12}, 1.3f, 5},
                                  {kGraveCross, {-4.5f, 0, 9}, 1.2f, 0},
                                  {kGraveCross, {9.5f, 0, 14}, 1.4f, 20},
                                  {kDeadTree, {-11, 0, 16}, 1.6f, 30},
                                  {kDeadTree, {13, 0, 22}, 1.9f, 160},
                                  {kDeadTree, {-3, 0, 26}, 2.2f, 90},
                                  {kPumpkin, {-5, 0, 3.6f}, 1, 15},
                                  {kPumpkin, {4.8f, 0, 4}, 0.8f, -20},
                                  {kRock, {2.5f, 0, 14}, 1.3f, 0}};

void motion(Scene& scene, const PropSite& s) {
  // Measured from the ground, not the board, because the post has to stand on something: it is 6
  // high and centred at 3.
  Object& beacon = movingRoot(scene, "Beacon", {s.board.x + 12, s.ground, s.board.z + 18});
  place(beacon,
        {"Post", MeshShape::Cylinder, {0, 3, 0}, {0.8f, 6, 0.8f}, paint({0.2f, 0.18f, 0.2f, 1})});
  // An empty node at the top of the post. Bulb and beam hang from it, so turning this one object
  // sweeps both about the post's axis.
  Object& lamp = beacon.createChild("Lamp");
  lamp.transform().setLocalPosition({0, 6.4f, 0});
  place(lamp, {"Bulb", MeshShape::Sphere, {}, {1.2f, 1.2f, 1.2f}, paint({0.6f, 1, 0.4f, 1}, 1)});
  // A faint, see-through cone of light: a lighthouse sweep over the graves, not a solid shape.
  Material beam = paint({0.5f, 1, 0.3f, 0.16f}, 1);
  // paint() sets only colour, emission and unlit, so the low alpha needs this flag as well. It
  // must come before place(), because the Part takes its own copy of the material.
  beam.transparent = true;
  place(lamp, {"Beam", MeshShape::Cone, {0, 0, 3}, {1.2f, 4, 1.2f}, beam, {90, 0, 0}});
  // The component lives on the beacon but is handed the lamp, the node without the post.
  beacon.add<Rotating>(Spin::Light, &lamp).speed = 1;

  // The barrel is 1.4 high and centred on its root, so lifting the root by 0.7 rests it on the
  // ground. The same wood colour goes to the barrel and to its explosion effect.
  Object& keg = movingRoot(scene, "PowderKeg", {s.board.x - 5.5f, s.ground + 0.7f, s.board.z - 2});
  constexpr Color kKegWood{0.45f, 0.25f, 0.12f, 1};
  place(keg, {"Barrel", MeshShape::Cylinder, {}, {1, 1.4f, 1}, paint(kKegWood)});
  keg.add<ExplodingEffect>().explosionEffect = effects::crossExplosion(kKegWood);

  // Centred on the skull's own x of -2. With five bats the x radii run 7, 9, 11, 7, 9, since
  // flock() varies the radius by 2 either way.
  flock(scene, s,
        {.name = "Bats",
         .centre = {-2, 12, 34},
         .radius = 9,
         .count = 5,
         .colour = {0.05f, 0.03f, 0.07f, 1},
         .speed = 90,
         .wingSpan = 1.8f});
}

}  // namespace

// The span points at kScenery and copies nothing, so the table must keep static storage.
const ArenaProps kSkullProps{kScenery, motion};

}  // namespace bt
