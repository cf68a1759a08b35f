#include "game/arenas/catalogue.h"
#include "game/arenas/props/prop_kit.h"
#include "game/presentation/ExplodingEffect.h"
#include "game/presentation/Rotating.h"
#include "game/presentation/effects.h"

namespace bt {

namespace {

using P = PropPaint;
using S = MeshShape;

constexpr PropPart kTombstone[] = {
    {S::Box, {0, 0.6f, 0}, {0.9f, 1.2f, 0.22f}, P::Stone},
    {S::Cylinder, {0, 1.2f, 0}, {0.9f, 0.22f, 0.9f}, P::Stone, {90, 0, 0}},
    {S::Box, {0, 0.05f, -0.3f}, {1.1f, 0.1f, 0.5f}, P::Dark}};
constexpr PropPart kGraveCross[] = {{S::Box, {0, 0.8f, 0}, {0.18f, 1.6f, 0.18f}, P::Wood},
                                    {S::Box, {0, 1.15f, 0}, {0.8f, 0.18f, 0.18f}, P::Wood}};
constexpr PropPart kDeadTree[] = {
    {S::Cylinder, {0, 1.5f, 0}, {0.3f, 3, 0.3f}, P::Wood},
    {S::Cylinder, {0.45f, 2.4f, 0}, {0.14f, 1.2f, 0.14f}, P::Wood, {0, 0, -40}},
    {S::Cylinder, {-0.4f, 2.8f, 0}, {0.12f, 1, 0.12f}, P::Wood, {0, 0, 45}},
    {S::Cylinder, {0.2f, 3.3f, 0}, {0.1f, 0.8f, 0.1f}, P::Wood, {0, 0, -20}}};
constexpr PropPart kPumpkin[] = {
    {S::Sphere, {0, 0.3f, 0}, {0.8f, 0.6f, 0.8f}, P::Accent},
    {S::Cylinder, {0, 0.65f, 0}, {0.08f, 0.2f, 0.08f}, P::Leaves},
    {S::Sphere, {-0.15f, 0.35f, -0.36f}, {0.12f, 0.12f, 0.05f}, P::Glow},
    {S::Sphere, {0.15f, 0.35f, -0.36f}, {0.12f, 0.12f, 0.05f}, P::Glow}};

constexpr Placement kScenery[] = {
    {kTombstone, {-6.5f, 0, 6}, 1.1f, 10}, {kTombstone, {-9, 0, 10}, 1.2f, -15},
    {kTombstone, {7, 0, 7}, 1.1f, -10},    {kTombstone, {5.5f, 0, 12}, 1.3f, 5},
    {kGraveCross, {-4.5f, 0, 9}, 1.2f, 0}, {kGraveCross, {9.5f, 0, 14}, 1.4f, 20},
    {kDeadTree, {-11, 0, 16}, 1.6f, 30},   {kDeadTree, {13, 0, 22}, 1.9f, 160},
    {kDeadTree, {-3, 0, 26}, 2.2f, 90},    {kPumpkin, {-5, 0, 3.6f}, 1, 15},
    {kPumpkin, {4.8f, 0, 4}, 0.8f, -20},   {kRock, {2.5f, 0, 14}, 1.3f, 0}};

void motion(Scene& scene, const PropSite& s) {
  Object& beacon = movingRoot(scene, "Beacon", {s.board.x + 12, s.ground, s.board.z + 18});
  place(beacon,
        {"Post", MeshShape::Cylinder, {0, 3, 0}, {0.8f, 6, 0.8f}, paint({0.2f, 0.18f, 0.2f, 1})});
  Object& lamp = beacon.createChild("Lamp");
  lamp.transform().setLocalPosition({0, 6.4f, 0});
  place(lamp, {"Bulb", MeshShape::Sphere, {}, {1.2f, 1.2f, 1.2f}, paint({0.6f, 1, 0.4f, 1}, 1)});
  place(lamp, {"Beam",
               MeshShape::Cone,
               {0, 0, 3},
               {1.2f, 4, 1.2f},
               paint({0.5f, 1, 0.3f, 1}, 1),
               {90, 0, 0}});
  beacon.add<Rotating>(Spin::Light, &lamp).speed = 1;

  Object& keg = movingRoot(scene, "PowderKeg", {s.board.x - 5.5f, s.ground + 0.7f, s.board.z - 2});
  constexpr Color kKegWood{0.45f, 0.25f, 0.12f, 1};
  place(keg, {"Barrel", MeshShape::Cylinder, {}, {1, 1.4f, 1}, paint(kKegWood)});
  keg.add<ExplodingEffect>().explosionEffect = effects::crossExplosion(kKegWood);
}

}  // namespace

const ArenaProps kSkullProps{kScenery, motion};

}  // namespace bt
