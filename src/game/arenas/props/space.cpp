/*
 * Builds a moon plain ringed by crater walls, with traffic in the sky above it. Constant tables
 * describe the still props and where they stand. The motion function then assembles a shuttle, a
 * moon, a satellite and a belt of rocks from primitive shapes, each under its own root, and gives
 * each root the components that move it. Last it finds the scene's sky, or makes a starry one, and
 * sets that moving too. The moon and the belt share one rock material, so a change to it shows on
 * both.
 */
#include <cmath>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "game/arenas/catalogue.h"
#include "game/arenas/props/prop_kit.h"
#include "game/presentation/DestroyAfter2S.h"
#include "game/presentation/MovingSkybox.h"
#include "game/presentation/PaiaMobile.h"
#include "game/presentation/Rotating.h"
#include "game/presentation/RotatingShuttle.h"

namespace bt {

namespace {

using P = PropPaint;
using S = MeshShape;

// A torus stands upright by default, so it is turned 90 about x to lie flat as the rim round the
// dark floor.
constexpr PropPart kCrater[] = {
    {S::Cylinder, {0, 0.02f, 0}, {1, 0.04f, 1}, P::Dark},
    {S::Torus, {0, 0.05f, 0}, {1.4f, 1.4f, 0.5f}, P::Stone, {90, 0, 0}}};
// Its ring tipped towards the board, so the camera below it sees the ring's lit face as an oval
// round the planet, passing behind it and in front.
constexpr PropPart kPlanet[] = {{S::Sphere, {0, 0, 0}, {1, 1, 1}, P::Leaves},
                                {S::Ring, {0, 0, 0}, {2.5f, 1, 2.5f}, P::Accent, {-40, 0, 20}}};
// The dish is a flattened sphere tipped 35 towards -z, so the camera sees its broad face and not
// its edge.
constexpr PropPart kAntenna[] = {
    {S::Cylinder, {0, 2, 0}, {0.16f, 4, 0.16f}, P::Metal},
    {S::Box, {0, 0.15f, 0}, {1.2f, 0.3f, 1.2f}, P::Dark},
    {S::Sphere, {0, 4, -0.2f}, {1.6f, 0.35f, 1.6f}, P::Metal, {-35, 0, 0}},
    {S::Sphere, {0, 4.5f, 0}, {0.25f, 0.25f, 0.25f}, P::Glow}};
// The light is sunk into the post: it is centred at 0.9 with a radius of 0.175, and the post ends
// at 0.8.
constexpr PropPart kBeacon[] = {{S::Cylinder, {0, 0.4f, 0}, {0.5f, 0.8f, 0.5f}, P::Metal},
                                {S::Sphere, {0, 0.9f, 0}, {0.35f, 0.35f, 0.35f}, P::Glow}};

// The two cones roll in opposite directions, 12 and -28, so they splay apart from one root, with a
// flat glow at their feet.
constexpr PropPart kGlowCrystal[] = {
    {S::Cone, {0, 0.35f, 0}, {0.25f, 0.7f, 0.25f}, P::Leaves, {0, 0, 12}},
    {S::Cone, {0.16f, 0.22f, 0.04f}, {0.16f, 0.44f, 0.16f}, P::Leaves, {0, 0, -28}},
    {S::Sphere, {0, 0.05f, 0}, {0.5f, 0.1f, 0.5f}, P::Glow}};
// The cloth is 0.6 wide and centred at 0.3, so its edge starts at the pole's axis. Widen it and
// the centre must move by half as much.
constexpr PropPart kFlag[] = {{S::Cylinder, {0, 0.8f, 0}, {0.04f, 1.6f, 0.04f}, P::Metal},
                              {S::Box, {0.3f, 1.4f, 0}, {0.6f, 0.38f, 0.02f}, P::Accent}};

// Crater walls on every side of the plain, the camera going all the way round.
constexpr PropPart kCraterWall[] = {{S::Ridge, {0, 9, 0}, {240, 18, 1}, P::Stone}};

// One wall is used four times, 95 out on each side and turned to run along that side. Each is 240
// long, so it reaches 120 from its middle, past the corner at 95, and neighbouring walls cross
// without a gap. Sinking them by 2 hides their lower edge.
constexpr Placement kScenery[] = {{kCraterWall, {0, -2, 95}, 1, 0},
                                  {kCraterWall, {95, -2, 0}, 1, 90},
                                  {kCraterWall, {-95, -2, 0}, 1, -90},
                                  {kCraterWall, {0, -2, -95}, 1, 180},
                                  {kCrater, {-1, 0, -6}, 0.9f, 0},
                                  {kCrater, {2, 0, -3.6f}, 0.6f, 0},
                                  {kGlowCrystal, {-2.3f, 0, -3}, 1.2f, 0},
                                  {kGlowCrystal, {1.2f, 0, -7}, 0.9f, 60},
                                  {kRock, {2.6f, 0, -6}, 0.4f, 20},
                                  {kRock, {-1.8f, 0, -8.5f}, 0.3f, 0},
                                  {kFlag, {3.1f, 0, -1.6f}, 1, -20},
                                  {kCrater, {-7, 0, 7}, 2.2f, 0},
                                  {kCrater, {6, 0, 12}, 3, 0},
                                  {kCrater, {-3, 0, 20}, 4, 0},
                                  {kCrater, {11, 0, 5}, 1.5f, 0},
                                  {kAntenna, {-8.5f, 0, 12}, 1.4f, 25},
                                  {kBeacon, {-5, 0, 3.5f}, 1, 0},
                                  {kBeacon, {5, 0, 3.5f}, 1, 0},
                                  {kRock, {8, 0, 18}, 1.8f, 30},
                                  {kRock, {-12, 0, 24}, 2.5f, 0},
                                  {kPlanet, {-34, 32, 110}, 16, 0}};

// Where the moon's dark seas lie on the face it shows, in degrees from its middle, and how wide.
struct MoonSea {
  // Positive yaw goes right and positive pitch goes up, as seen from the camera. The size is a
  // diameter in scene units, since the moon's root is not scaled.
  float yaw, pitch, size;
};
// The angles stay within 30 degrees of the middle, so each sea shows as a broad patch and is not
// squeezed against the outline.
constexpr MoonSea kMoonSeas[] = {{-20, 15, 4}, {15, -10, 3}, {25, 25, 2.2f}, {-8, -30, 2.6f}};

// Gives back the object that carries the sky and never fails: the guard in the search keeps the
// first match, and with no match a new dark, starry sky is created. An existing sky keeps its own
// look, as the colours are set only on the new one.
Object& findSky(Scene& scene) {
  Object* found = nullptr;
  scene.engine().forEachObject([&](Object& o) {
    if (!found && o.get<Sky>()) found = &o;
  });
  if (found) return *found;
  Object& sky = scene.create("Sky");
  Sky& look = sky.add<Sky>();
  look.top = {0, 0, 0.04f, 1};
  look.bottom = {0.08f, 0.05f, 0.2f, 1};
  look.kind = SkyKind::Stars;
  return sky;
}

// Each root takes its position from the board, so the whole sky show follows wherever the board
// stands.
void motion(Scene& scene, const PropSite& s) {
  // The shuttle is modelled nose up along its own y axis. Rolling the root by -60 points the nose
  // right and 30 degrees above level, so the parts below can ignore the slant.
  Object& shuttle =
      movingRoot(scene, "Shuttle", {s.board.x - 20, s.board.y, s.board.z + 60}, {0, 0, -60});
  constexpr Material kHull = paint({0.92f, 0.92f, 0.95f, 1});
  constexpr Material kTiles = paint({0.18f, 0.18f, 0.22f, 1});
  place(shuttle, {"Hull", MeshShape::Cylinder, {}, {1.2f, 6, 1.2f}, kHull});
  // The hull ends at 3, and this cone is 1.6 high, so its centre at 3.8 puts its base exactly
  // there.
  place(shuttle, {"Nose", MeshShape::Cone, {0, 3.8f, 0}, {1.2f, 1.6f, 1.2f}, kHull});
  // Ends at 4.6 like the nose, but is wider where it starts, so it covers the white tip.
  place(shuttle, {"NoseCap", MeshShape::Cone, {0, 4.35f, 0}, {0.55f, 0.5f, 0.55f}, kTiles});
  place(shuttle, {"Window", MeshShape::Box, {0, 3.1f, -0.55f}, {0.7f, 0.3f, 0.2f}, kTiles});
  // A flattened cone is a delta wing; another one, turned, is the tail fin.
  place(shuttle, {"Wings", MeshShape::Cone, {0, -1.3f, 0}, {5, 4, 0.2f}, kHull});
  // A little wider and thicker than the wing at the rear, so dark tiles show round the trailing
  // edge.
  place(shuttle, {"WingEdge", MeshShape::Cone, {0, -1.35f, 0}, {5.1f, 3.2f, 0.24f}, kTiles});
  place(shuttle, {"Fin", MeshShape::Cone, {0, -1.6f, 0.9f}, {0.2f, 2.6f, 2}, kHull});
  // Spread evenly about the axis, with their tips just inside the hull's end at -3.
  for (float x : {-0.35f, 0.35f})
    place(shuttle, {"Engine", MeshShape::Cone, {x, -3.2f, 0}, {0.45f, 0.6f, 0.45f}, kTiles});
  // Turned over so the tip trails behind. Emission above zero also makes paint() mark the flame
  // unlit, so shading does not dim it.
  place(shuttle, {"Flame",
                  MeshShape::Cone,
                  {0, -3.6f, 0},
                  {0.8f, 1.4f, 0.8f},
                  paint({1, 0.6f, 0.2f, 1}, 1),
                  {180, 0, 0}});
  // The component is given the shuttle's root, so hull, wings and flame travel as one.
  RotatingShuttle& flight = shuttle.add<RotatingShuttle>(&shuttle);
  flight.speed = 1;
  flight.speedforward = 1;

  Object& moon = movingRoot(scene, "Moon", {s.board.x + 33, s.board.y + 34, s.board.z + 120});
  // Pocked all over by its surface's grain; the big craters are shallow dark seas laid on the
  // side it shows, sunk almost flush so nothing sticks out of its outline.
  Material rock = paint({0.8f, 0.8f, 0.75f, 1});
  // Set before the first place() call, because each Part copies the material. The asteroids
  // further down use this same rock.
  rock.surface = Surface::Regolith;
  place(moon, {"Surface", MeshShape::Sphere, {}, {15, 15, 15}, rock});
  Material seaRock = paint({0.5f, 0.5f, 0.5f, 1});
  seaRock.surface = Surface::Regolith;
  // Each sea is a thin disc centred 7.35 out from the moon's middle. Half its 0.5 thickness takes
  // it to 7.6, about 0.1 above the surface at 7.5. A larger moon needs a larger distance here.
  for (const MoonSea& sea : kMoonSeas) {
    const float yaw = sea.yaw * kDegToRad, pitch = sea.pitch * kDegToRad;
    // A unit vector from the moon's middle to the sea, with -z facing the camera. For the first
    // sea, yaw -20 and pitch 15 give about (-0.33, 0.26, -0.91), so it lies up and to the left.
    const Vec3 out{std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                   -std::cos(yaw) * std::cos(pitch)};
    // The turn is in degrees, unlike the sines above. It points the disc's thin axis along the
    // outward vector, and yaw is negated because a positive turn about y would swing the -z face
    // to the left.
    place(moon, {"Crater",
                 MeshShape::Sphere,
                 out * 7.35f,
                 {sea.size, sea.size, 0.5f},
                 seaRock,
                 {sea.pitch, -sea.yaw, 0}});
  }
  moon.add<Rotating>(Spin::MoonLight, &moon).speed = 10;

  // The quarter turn points the body's long z axis to the right, with the panels reaching towards
  // and away from the camera.
  Object& satellite =
      movingRoot(scene, "Satellite", {s.board.x - 14, s.board.y + 8, s.board.z + 40}, {0, 90, 0});
  place(satellite, {"Core", MeshShape::Box, {}, {1, 1, 1.4f}, paint({0.8f, 0.7f, 0.3f, 1})});
  place(satellite, {"Panels", MeshShape::Box, {}, {6, 0.1f, 1}, paint({0.15f, 0.2f, 0.5f, 1})});
  satellite.add<Body>(1.0f, 0.5f);
  satellite.add<PaiaMobile>();
  satellite.add<DestroyAfter2S>(60.0f);  // long out of sight by then

  // A belt of small rocks drifting round the far side of the plain.
  Object& belt = movingRoot(scene, "Asteroids", {s.board.x, s.board.y + 18, s.board.z + 50});
  // Steps of 0.9 radians put seven stones almost evenly round the circle, as a full turn is about
  // 6.28. A different count needs a different step. Sizes cycle through 0.8, 1.3 and 1.8, and
  // heights alternate between 0 and 3.
  for (int k = 0; k < 7; ++k) {
    const float a = static_cast<float>(k) * 0.9f;
    const float size = 0.8f + static_cast<float>(k % 3) * 0.5f;
    Object& stone =
        place(belt, {"Asteroid",
                     MeshShape::Sphere,
                     {std::cos(a) * 30, static_cast<float>(k % 2) * 3, std::sin(a) * 30},
                     {size, size * 0.7f, size * 0.85f},
                     rock,
                     {static_cast<float>(k) * 40, 0, 25}});
    // As with the clouds, a turning caster would have the shadow map redrawn every frame.
    stone.get<Renderer>()->castShadows = false;
  }
  belt.add<Rotating>(Spin::Object, &belt).speed = 15;

  // The component always lands on an object that has a Sky, since findSky() makes one if need be.
  findSky(scene).add<MovingSkybox>();
}

}  // namespace

// Table and function are private to their namespace, so other arenas can use the same two names;
// this value is the way to reach them.
const ArenaProps kSpaceProps{kScenery, motion};

}  // namespace bt
