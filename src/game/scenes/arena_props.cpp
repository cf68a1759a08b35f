/*
 * Builds the moving props of the five arenas from primitive meshes and hooks up what else a match
 * presents. buildArenaPresentation fills the controller's effect slots, creates the intro,
 * attaches finger control to the camera, then runs one builder from a table indexed by arena
 * number. The builders place their props relative to a Site and hand each moving one to a
 * component that drives it. The camera rig has to exist beforehand, because it is looked up by
 * name and finger control is left out when it is not found.
 */
#include "game/scenes/arena_props.h"

#include <array>

#include "engine/core/components.h"
#include "engine/core/engine.h"
#include "engine/physics/body.h"
#include "game/match/GameLogics.h"
#include "game/presentation/AnimLv.h"
#include "game/presentation/BaloonForce.h"
#include "game/presentation/DestroyAfter2S.h"
#include "game/presentation/ExplodingEffect.h"
#include "game/presentation/MovimentoTreno.h"
#include "game/presentation/MovingSkybox.h"
#include "game/presentation/PaiaMobile.h"
#include "game/presentation/Rotating.h"
#include "game/presentation/RotatingShuttle.h"
#include "game/presentation/RotationCameraTouch.h"
#include "game/presentation/TouchCamera.h"
#include "game/presentation/effects.h"
#include "game/scenes/arena_layout.h"

namespace bt {

namespace {

// A positive emission also sets the flag after the 16, so one argument makes a part glow; paint(c)
// gives emission 0 and the flag false.
constexpr Material paint(Color c, float emission = 0) {
  return {c, emission, 16, emission > 0, false};
}

// One mesh piece of a prop, placed relative to its parent, with angles in degrees. The rotation
// comes last and defaults to zero, so upright parts leave it out.
struct Part {
  const char* name;
  MeshShape shape;
  Vec3 position;
  Vec3 scale;
  Material material;
  Vec3 euler{};
};

Object& place(Object& parent, const Part& p) {
  Object& o = parent.createChild(p.name);
  o.transform().setLocalPosition(p.position);
  o.transform().setLocalScale(p.scale);
  o.transform().setLocalEuler(p.euler);
  o.add<Renderer>(p.shape, p.material);
  return o;
}

// Every moving prop stands under the scene's one "Animation" object, which the quality
// controller switches off at the lowest level, so a slow phone is spared the scenery's motion.
Object& animationRoot(Scene& scene) {
  // Only the scene's roots are searched, so the tagged object has to stay at the top level to be
  // found again.
  for (const auto& r : scene.roots())
    if (r->tag() == "Animation") return *r;
  // The first prop creates the object; the tag is what later calls find, and without it each prop
  // would get a root of its own.
  Object& o = scene.create("Animation");
  o.setTag("Animation");
  return o;
}

// Returns the empty pivot of a prop. Its parts are placed around it, so moving or turning the
// pivot carries them all.
Object& root(Scene& scene, const char* name, Vec3 position, Vec3 euler = {}) {
  Object& o = animationRoot(scene).createChild(name);
  o.transform().setLocalPosition(position);
  o.transform().setLocalEuler(euler);
  return o;
}

// Where the props stand: the board's centre and the ground under it.
struct Site {
  Vec3 board;
  float ground;
};

constexpr Material kCloud = paint({1, 1, 1, 1});

void clouds(Scene& scene, const Site& s, float height) {
  Object& ring = root(scene, "Clouds", {s.board.x, s.board.y + height, s.board.z + 60});
  constexpr int kPuffs = 6;
  // Puffs stand 60 degrees apart on a circle of radius 45, the odd ones 4 higher: k = 1 gives
  // about (22.5, 4, 39). The ring's centre is 60 beyond the board, so even its nearest point stays
  // 15 beyond it.
  for (int k = 0; k < kPuffs; ++k) {
    const float a = static_cast<float>(k) * (360.0f / kPuffs) * kDegToRad;
    const Vec3 at{std::cos(a) * 45, static_cast<float>(k % 2) * 4, std::sin(a) * 45};
    place(ring, {"Cloud", MeshShape::Sphere, at, {9, 4, 6}, kCloud});
    place(ring, {"Cloud", MeshShape::Sphere, at + Vec3{5, 1, 0}, {6, 3.5f, 5}, kCloud});
  }
  ring.add<Rotating>(Spin::Object, &ring);
}

// `at` is the foot of the tower: the cylinder is 10 high and centred at 5.
void windmill(Scene& scene, Vec3 at, Color wood) {
  Object& mill = root(scene, "Windmill", at);
  place(mill, {"Tower", MeshShape::Cylinder, {0, 5, 0}, {0.6f, 10, 0.6f}, paint(wood)});
  // The hub is a child of its own, so the spin can turn the blades and leave the tower standing.
  Object& blades = mill.createChild("Propeller");
  blades.transform().setLocalPosition({0, 10, -0.6f});
  // Each box runs through the hub and reaches out on both sides, so four of them at 0, 45, 90 and
  // 135 degrees look like eight arms.
  for (int k = 0; k < 4; ++k)
    place(blades, {"Blade",
                   MeshShape::Box,
                   {},
                   {0.5f, 7, 0.1f},
                   paint({0.9f, 0.9f, 0.85f, 1}),
                   {0, 0, static_cast<float>(k) * 45}});
  mill.add<Rotating>(Spin::Propeller, &blades).speed = 10;
}

void classic(Scene& scene, const Site& s) { clouds(scene, s, 22); }

void skull(Scene& scene, const Site& s) {
  Object& beacon = root(scene, "Beacon", {s.board.x + 12, s.ground, s.board.z + 18});
  place(beacon,
        {"Post", MeshShape::Cylinder, {0, 3, 0}, {0.8f, 6, 0.8f}, paint({0.2f, 0.18f, 0.2f, 1})});
  // The lamp is a pivot on top of the post. The bulb sits at its centre and the beam off to one
  // side, so turning the lamp sweeps the beam round while the post stays still.
  Object& lamp = beacon.createChild("Lamp");
  lamp.transform().setLocalPosition({0, 6.4f, 0});
  place(lamp, {"Bulb", MeshShape::Sphere, {}, {1.2f, 1.2f, 1.2f}, paint({0.6f, 1, 0.4f, 1}, 1)});
  // Tipped 90 degrees about X, the cone lies along Z; centred 3 out and 4 long, it covers 1 to 5
  // from the lamp.
  place(lamp, {"Beam",
               MeshShape::Cone,
               {0, 0, 3},
               {1.2f, 4, 1.2f},
               paint({0.5f, 1, 0.3f, 1}, 1),
               {90, 0, 0}});
  beacon.add<Rotating>(Spin::Light, &lamp).speed = 1;

  // The lift of 0.7 is half the barrel's height of 1.4, so it rests on the ground.
  Object& keg = root(scene, "PowderKeg", {s.board.x - 5.5f, s.ground + 0.7f, s.board.z - 2});
  place(keg, {"Barrel", MeshShape::Cylinder, {}, {1, 1.4f, 1}, paint({0.45f, 0.25f, 0.12f, 1})});
  keg.add<ExplodingEffect>().explosionEffect = effects::crossExplosion();
}

void western(Scene& scene, const Site& s) {
  // The train enters from the left just out of sight and leaves far to the right.
  Object& train =
      root(scene, "Train", {s.board.x - 45, s.ground + 1.2f, s.board.z + 70}, {0, 90, 0});
  constexpr Material kIron = paint({0.15f, 0.15f, 0.17f, 1});
  // The train is modelled along its own Z axis, chimney end at the positive side, and the root's
  // yaw of 90 lays it across the view. The boiler is tipped about X to lie along that axis.
  place(train,
        {"Boiler", MeshShape::Cylinder, {0, 0.6f, 1.5f}, {1.6f, 4, 1.6f}, kIron, {90, 0, 0}});
  place(train,
        {"Cab", MeshShape::Box, {0, 1, -1.2f}, {2.2f, 2.6f, 2}, paint({0.6f, 0.1f, 0.08f, 1})});
  place(train,
        {"Chimney", MeshShape::Cone, {0, 2.2f, 2.8f}, {0.8f, 1.2f, 0.8f}, kIron, {180, 0, 0}});
  // Wagons trail at z = -5.4, -9.6 and -13.8. Each is 3.6 long on a step of 4.2, which leaves a
  // gap of 0.6 between them.
  for (int k = 1; k <= 3; ++k)
    place(train, {"Wagon",
                  MeshShape::Box,
                  {0, 0.8f, -1.2f - 4.2f * static_cast<float>(k)},
                  {2.2f, 2, 3.6f},
                  paint({0.5f, 0.35f, 0.2f, 1})});
  train.add<MovimentoTreno>(&train);

  // The root is the envelope's centre. The basket's underside hangs 6.5 + 0.7 = 7.2 lower, so the
  // balloon starts 7.8 clear of the ground.
  Object& balloon = root(scene, "Balloon", {s.board.x - 40, s.ground + 15, s.board.z + 90});
  place(balloon, {"Envelope", MeshShape::Sphere, {}, {8, 9, 8}, paint({0.9f, 0.3f, 0.2f, 1})});
  place(
      balloon,
      {"Basket", MeshShape::Box, {0, -6.5f, 0}, {1.6f, 1.4f, 1.6f}, paint({0.5f, 0.35f, 0.2f, 1})});
  // Light and draggy: it rises at about 10 units a second and drifts at half that.
  balloon.add<Body>(0.002f, 0.5f);
  balloon.add<BaloonForce>();

  windmill(scene, {s.board.x + 16, s.ground, s.board.z + 30}, {0.45f, 0.3f, 0.18f, 1});
  clouds(scene, s, 30);
}

void winter(Scene& scene, const Site& s) {
  Object& penguin = root(scene, "Penguin", {s.board.x + 5.5f, s.ground, s.board.z + 2});
  place(penguin,
        {"Body", MeshShape::Sphere, {0, 1, 0}, {1.2f, 1.8f, 1.1f}, paint({0.1f, 0.1f, 0.14f, 1})});
  // Shifted towards negative Z, the side the camera looks from: the belly's front reaches -0.3 -
  // 0.35 = -0.65, just past the body's -0.55, so the white shows in front only.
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

// Returns the first object that carries a Sky, or makes a starry one when there is none, so the
// caller can rely on getting a sky.
Object& findSky(Scene& scene) {
  Object* found = nullptr;
  scene.engine().forEachObject([&](Object& o) {
    // The visit goes on after a hit, so the test on found keeps a later sky from replacing the
    // first.
    if (!found && o.get<Sky>()) found = &o;
  });
  if (found) return *found;
  Object& sky = scene.create("Sky");
  Sky& look = sky.add<Sky>();
  look.top = {0, 0, 0.04f, 1};
  look.bottom = {0.08f, 0.05f, 0.2f, 1};
  look.texture = "stars";
  return sky;
}

void space(Scene& scene, const Site& s) {
  // Modelled nose up along Y; the roll of -60 points the nose to the right and 30 degrees above
  // the horizontal.
  Object& shuttle =
      root(scene, "Shuttle", {s.board.x - 20, s.board.y, s.board.z + 60}, {0, 0, -60});
  constexpr Material kHull = paint({0.92f, 0.92f, 0.95f, 1});
  place(shuttle, {"Hull", MeshShape::Cylinder, {}, {1.2f, 6, 1.2f}, kHull});
  place(shuttle, {"Nose", MeshShape::Cone, {0, 3.8f, 0}, {1.2f, 1.6f, 1.2f}, kHull});
  place(shuttle,
        {"Wings", MeshShape::Box, {0, -2, 0}, {4, 1.2f, 0.2f}, paint({0.3f, 0.3f, 0.35f, 1})});
  // Turned half round about X, the cone points away from the nose.
  place(shuttle, {"Flame",
                  MeshShape::Cone,
                  {0, -3.6f, 0},
                  {0.8f, 1.4f, 0.8f},
                  paint({1, 0.6f, 0.2f, 1}, 1),
                  {180, 0, 0}});
  RotatingShuttle& flight = shuttle.add<RotatingShuttle>(&shuttle);
  flight.speed = 1;
  flight.speedforward = 1;

  Object& moon = root(scene, "Moon", {s.board.x + 25, s.board.y + 30, s.board.z + 120});
  place(moon, {"Surface", MeshShape::Sphere, {}, {15, 15, 15}, paint({0.8f, 0.8f, 0.75f, 1})});
  for (int k = 0; k < 3; ++k)
    place(moon, {"Crater",
                 MeshShape::Sphere,
                 {static_cast<float>(k - 1) * 5, 2.0f - k * 2.5f, -6.2f},
                 {3, 3, 1.5f},
                 paint({0.55f, 0.55f, 0.52f, 1})});
  moon.add<Rotating>(Spin::MoonLight, &moon).speed = 10;

  Object& satellite =
      root(scene, "Satellite", {s.board.x - 14, s.board.y + 8, s.board.z + 40}, {0, 90, 0});
  place(satellite, {"Core", MeshShape::Box, {}, {1, 1, 1.4f}, paint({0.8f, 0.7f, 0.3f, 1})});
  place(satellite, {"Panels", MeshShape::Box, {}, {6, 0.1f, 1}, paint({0.15f, 0.2f, 0.5f, 1})});
  satellite.add<Body>(1.0f, 0.5f);
  satellite.add<PaiaMobile>();
  satellite.add<DestroyAfter2S>(60.0f);  // long out of sight by then

  // The motion goes on the sky object itself, which findSky does not place under the "Animation"
  // root.
  findSky(scene).add<MovingSkybox>();
}

using PropBuilder = void (*)(Scene&, const Site&);
// In order of arena number, starting at 1. A new arena needs an entry here and in kLimitedCamera,
// at the same position.
constexpr std::array<PropBuilder, 5> kProps{classic, skull, western, winter, space};

// A finger turns the camera: within limits in the first three arenas, freely in the last two.
constexpr std::array<bool, 5> kLimitedCamera{true, true, true, false, false};

void cameraControl(Scene& scene, int arena) {
  Engine& e = scene.engine();
  Object* holder = e.find("CameraHolder", true);
  if (!holder) return;
  // The limited kind sits on the holder and turns the holder; the free kind sits on the camera and
  // is left out if the camera is not found.
  if (kLimitedCamera[static_cast<std::size_t>(arena - 1)]) {
    holder->add<RotationCameraTouch>().cam = holder;
  } else if (Object* eye = e.find("CameraHolder/Main Camera", true)) {
    eye->add<TouchCamera>();
  }
}

}  // namespace

void buildArenaPresentation(Scene& scene, GameLogics& logic, const ArenaRules& arena) {
  logic.explosionEffect = effects::crossExplosion();
  logic.explosionEffectCPU = effects::circleExplosion();
  logic.LineSparkle_PS = effects::lineSparkle();
  logic.delay = 0;

  // The number has to be 1 to 5, as it indexes both tables less one without a check: arena 3 takes
  // entry 2, the western props with a limited camera.
  const int n = arena.number;
  auto& intro = scene.create("AnimLv" + std::to_string(n)).add<AnimLv>(n);
  intro.FogImpactMobile = effects::dustCloud();
  intro.ImpactAudio = effects::impactSound();

  cameraControl(scene, n);
  // rowY[2] - 1.6 is the height of the ground that props such as the beacon and the penguin stand
  // on.
  const Site site{ArenaLayout::boardPosition(arena), arena.rowY[2] - 1.6f};
  kProps[static_cast<std::size_t>(n - 1)](scene, site);
}

}  // namespace bt
