#include "game/scenes/arena_scenery.h"

#include <span>

#include "engine/core/engine.h"
#include "game/scenes/arena_layout.h"

namespace bt {

namespace {

constexpr Material lit(Color c, float shininess = 16) { return {c, 0, shininess, false, false}; }

// Palette order: wood, leaves, stone, accent, light, dark, metal, glow.
const std::array<ArenaTheme, 5> kThemes{{
    // classic: a sunny meadow with a wooden board
    {lit({0.93f, 0.74f, 0.42f, 1}),
     lit({0.86f, 0.13f, 0.12f, 1}, 40),
     lit({0.12f, 0.33f, 0.9f, 1}, 40),
     lit({0.45f, 0.28f, 0.15f, 1}),
     lit({0.36f, 0.66f, 0.28f, 1}, 4),
     lit({0.95f, 0.95f, 0.92f, 1}),
     {0.22f, 0.48f, 0.92f, 1},
     {0.72f, 0.86f, 1.0f, 1},
     {0.72f, 0.86f, 1.0f, 1},
     0.006f,
     "",
     {{{0.42f, 0.27f, 0.14f, 1},
       {0.2f, 0.55f, 0.18f, 1},
       {0.6f, 0.6f, 0.58f, 1},
       {0.95f, 0.35f, 0.55f, 1},
       {1, 0.95f, 0.4f, 1},
       {0.15f, 0.35f, 0.12f, 1},
       {0.6f, 0.62f, 0.66f, 1},
       {1, 0.9f, 0.5f, 1}}}},
    // skull: a graveyard at dusk
    {lit({0.78f, 0.75f, 0.68f, 1}),
     lit({0.92f, 0.22f, 0.08f, 1}, 40),
     lit({0.45f, 0.92f, 0.28f, 1}, 40),
     lit({0.22f, 0.2f, 0.22f, 1}),
     lit({0.2f, 0.17f, 0.19f, 1}, 4),
     lit({0.32f, 0.29f, 0.31f, 1}),
     {0.08f, 0.04f, 0.14f, 1},
     {0.42f, 0.18f, 0.32f, 1},
     {0.3f, 0.13f, 0.25f, 1},
     0.018f,
     "",
     {{{0.25f, 0.2f, 0.17f, 1},
       {0.18f, 0.22f, 0.12f, 1},
       {0.48f, 0.47f, 0.5f, 1},
       {0.95f, 0.45f, 0.05f, 1},
       {0.85f, 0.82f, 0.72f, 1},
       {0.08f, 0.07f, 0.09f, 1},
       {0.35f, 0.35f, 0.38f, 1},
       {0.6f, 1, 0.4f, 1}}}},
    // western: desert sand under a hot sky
    {lit({0.82f, 0.56f, 0.3f, 1}),
     lit({0.72f, 0.1f, 0.08f, 1}, 40),
     lit({0.1f, 0.3f, 0.62f, 1}, 40),
     lit({0.5f, 0.3f, 0.15f, 1}),
     lit({0.88f, 0.68f, 0.42f, 1}, 4),
     lit({0.55f, 0.34f, 0.18f, 1}),
     {0.3f, 0.55f, 0.92f, 1},
     {0.98f, 0.84f, 0.58f, 1},
     {0.95f, 0.8f, 0.6f, 1},
     0.01f,
     "",
     {{{0.5f, 0.32f, 0.17f, 1},
       {0.3f, 0.55f, 0.22f, 1},
       {0.72f, 0.52f, 0.36f, 1},
       {0.85f, 0.2f, 0.1f, 1},
       {0.95f, 0.9f, 0.8f, 1},
       {0.2f, 0.14f, 0.1f, 1},
       {0.38f, 0.36f, 0.36f, 1},
       {1, 0.85f, 0.4f, 1}}}},
    // winter: snow, ice and pines
    {lit({0.84f, 0.93f, 1.0f, 1}, 60),
     lit({0.82f, 0.1f, 0.3f, 1}, 40),
     lit({0.1f, 0.48f, 0.85f, 1}, 40),
     lit({0.55f, 0.68f, 0.82f, 1}),
     lit({0.94f, 0.96f, 1.0f, 1}, 8),
     lit({0.48f, 0.36f, 0.3f, 1}),
     {0.42f, 0.6f, 0.88f, 1},
     {0.9f, 0.95f, 1.0f, 1},
     {0.9f, 0.95f, 1.0f, 1},
     0.014f,
     "",
     {{{0.4f, 0.28f, 0.2f, 1},
       {0.12f, 0.36f, 0.26f, 1},
       {0.62f, 0.66f, 0.72f, 1},
       {1, 0.55f, 0.1f, 1},
       {0.97f, 0.98f, 1, 1},
       {0.12f, 0.12f, 0.15f, 1},
       {0.65f, 0.85f, 0.98f, 1},
       {1, 0.95f, 0.7f, 1}}}},
    // space: a grey moonscape under the stars
    {lit({0.5f, 0.55f, 0.66f, 1}, 60),
     lit({1.0f, 0.42f, 0.18f, 1}, 40),
     lit({0.2f, 0.88f, 1.0f, 1}, 40),
     lit({0.25f, 0.27f, 0.32f, 1}),
     lit({0.42f, 0.4f, 0.44f, 1}, 4),
     lit({0.55f, 0.57f, 0.65f, 1}),
     {0.0f, 0.0f, 0.04f, 1},
     {0.1f, 0.06f, 0.24f, 1},
     {0.05f, 0.03f, 0.12f, 1},
     0.0f,
     "stars",
     {{{0.3f, 0.3f, 0.34f, 1},
       {0.5f, 0.3f, 0.7f, 1},
       {0.34f, 0.33f, 0.36f, 1},
       {0.85f, 0.5f, 0.25f, 1},
       {0.85f, 0.86f, 0.9f, 1},
       {0.16f, 0.15f, 0.18f, 1},
       {0.7f, 0.72f, 0.78f, 1},
       {1, 0.2f, 0.15f, 1}}}},
}};

// One piece of a prop, in the prop's own units: a shape, where it sits, its size and turn.
struct PropPart {
  MeshShape shape;
  Vec3 position;
  Vec3 scale;
  PropPaint paint;
  Vec3 euler{};
};

using P = PropPaint;
using S = MeshShape;

constexpr PropPart kTree[] = {{S::Cylinder, {0, 0.8f, 0}, {0.35f, 1.6f, 0.35f}, P::Wood},
                              {S::Sphere, {0, 2.4f, 0}, {2, 1.9f, 2}, P::Leaves},
                              {S::Sphere, {0.5f, 2.9f, 0.3f}, {1.3f, 1.2f, 1.3f}, P::Leaves}};
constexpr PropPart kBush[] = {{S::Sphere, {0, 0.35f, 0}, {1.4f, 0.9f, 1.2f}, P::Leaves},
                              {S::Sphere, {0.3f, 0.65f, 0}, {0.25f, 0.25f, 0.25f}, P::Accent}};
constexpr PropPart kFlower[] = {{S::Cylinder, {0, 0.3f, 0}, {0.06f, 0.6f, 0.06f}, P::Dark},
                                {S::Sphere, {0, 0.65f, 0}, {0.3f, 0.3f, 0.3f}, P::Accent},
                                {S::Sphere, {0, 0.65f, -0.1f}, {0.14f, 0.14f, 0.14f}, P::Light}};
constexpr PropPart kHill[] = {{S::Sphere, {0, 0, 0}, {1, 0.45f, 1}, P::Leaves}};
constexpr PropPart kRock[] = {{S::Sphere, {0, 0.2f, 0}, {1.2f, 0.7f, 1}, P::Stone},
                              {S::Sphere, {0.5f, 0.15f, 0.2f}, {0.7f, 0.45f, 0.6f}, P::Stone}};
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
constexpr PropPart kRailSleeper[] = {{S::Box, {0, 0.06f, 0}, {0.3f, 0.12f, 2}, P::Dark}};
constexpr PropPart kRails[] = {{S::Box, {0, 0.16f, 0.6f}, {80, 0.12f, 0.1f}, P::Metal},
                               {S::Box, {0, 0.16f, -0.6f}, {80, 0.12f, 0.1f}, P::Metal}};
constexpr PropPart kSaloonSign[] = {{S::Cylinder, {-1, 1, 0}, {0.15f, 2, 0.15f}, P::Wood},
                                    {S::Cylinder, {1, 1, 0}, {0.15f, 2, 0.15f}, P::Wood},
                                    {S::Box, {0, 1.8f, 0}, {2.6f, 0.8f, 0.12f}, P::Accent}};
constexpr PropPart kPine[] = {{S::Cylinder, {0, 0.4f, 0}, {0.3f, 0.8f, 0.3f}, P::Wood},
                              {S::Cone, {0, 1.4f, 0}, {2.2f, 1.8f, 2.2f}, P::Leaves},
                              {S::Cone, {0, 2.4f, 0}, {1.7f, 1.5f, 1.7f}, P::Leaves},
                              {S::Cone, {0, 3.2f, 0}, {1.1f, 1.2f, 1.1f}, P::Leaves},
                              {S::Cone, {0, 3.65f, 0}, {0.55f, 0.5f, 0.55f}, P::Light}};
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
constexpr PropPart kIcePond[] = {{S::Cylinder, {0, 0.02f, 0}, {1, 0.04f, 1}, P::Metal}};
constexpr PropPart kCrater[] = {
    {S::Cylinder, {0, 0.02f, 0}, {1, 0.04f, 1}, P::Dark},
    {S::Torus, {0, 0.05f, 0}, {1.4f, 1.4f, 0.5f}, P::Stone, {90, 0, 0}}};
constexpr PropPart kPlanet[] = {{S::Sphere, {0, 0, 0}, {1, 1, 1}, P::Leaves},
                                {S::Torus, {0, 0, 0}, {2.2f, 2.2f, 0.12f}, P::Accent, {70, 0, 20}}};
constexpr PropPart kAntenna[] = {
    {S::Cylinder, {0, 2, 0}, {0.16f, 4, 0.16f}, P::Metal},
    {S::Box, {0, 0.15f, 0}, {1.2f, 0.3f, 1.2f}, P::Dark},
    {S::Sphere, {0, 4, -0.2f}, {1.6f, 0.35f, 1.6f}, P::Metal, {-35, 0, 0}},
    {S::Sphere, {0, 4.5f, 0}, {0.25f, 0.25f, 0.25f}, P::Glow}};
constexpr PropPart kBeacon[] = {{S::Cylinder, {0, 0.4f, 0}, {0.5f, 0.8f, 0.5f}, P::Metal},
                                {S::Sphere, {0, 0.9f, 0}, {0.35f, 0.35f, 0.35f}, P::Glow}};

// Parts that glow at their own colour whatever the light: lamps, eyes, beacons.
constexpr bool glows(PropPaint p) { return p == PropPaint::Glow; }

// Where a prop stands: offset from the ground under the board's centre (x right, z away from the
// camera), its size and its turn about the vertical.
struct Placement {
  std::span<const PropPart> parts;
  Vec3 offset;
  float scale = 1;
  float yaw = 0;
  // Repeated `count` times, each `step` further on: rows of sleepers, lines of trees.
  int count = 1;
  Vec3 step{};
};

constexpr Placement kClassicProps[] = {{kTree, {-7.5f, 0, 8}, 1.2f, 0},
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
                                       {kHill, {0, -8, 110}, 60, 0}};
constexpr Placement kSkullProps[] = {
    {kTombstone, {-6.5f, 0, 6}, 1.1f, 10}, {kTombstone, {-9, 0, 10}, 1.2f, -15},
    {kTombstone, {7, 0, 7}, 1.1f, -10},    {kTombstone, {5.5f, 0, 12}, 1.3f, 5},
    {kGraveCross, {-4.5f, 0, 9}, 1.2f, 0}, {kGraveCross, {9.5f, 0, 14}, 1.4f, 20},
    {kDeadTree, {-11, 0, 16}, 1.6f, 30},   {kDeadTree, {13, 0, 22}, 1.9f, 160},
    {kDeadTree, {-3, 0, 26}, 2.2f, 90},    {kPumpkin, {-5, 0, 3.6f}, 1, 15},
    {kPumpkin, {4.8f, 0, 4}, 0.8f, -20},   {kRock, {2.5f, 0, 14}, 1.3f, 0}};
constexpr Placement kWesternProps[] = {
    {kCactus, {-7, 0, 8}, 1.3f, 0},       {kCactus, {8, 0, 10}, 1.1f, 200},
    {kCactus, {-12, 0, 18}, 1.6f, 60},    {kCactus, {4, 0, 22}, 1.4f, 120},
    {kWaterTower, {-8, 0, 30}, 1.5f, 15}, {kSaloonSign, {5.5f, 0, 5}, 1, -15},
    {kRails, {0, 0, 40}, 1, 0},           {kRailSleeper, {-40, 0, 40}, 1, 0, 81, {1, 0, 0}},
    {kRock, {-4.5f, 0, 4}, 0.8f, 0},      {kRock, {12, 0, 16}, 2.2f, 40},
    {kHill, {-40, -10, 120}, 60, 0},      {kHill, {35, -14, 140}, 70, 0}};
constexpr Placement kWinterProps[] = {
    {kPine, {-7, 0, 7}, 1.3f, 0},   {kPine, {-10, 0, 13}, 1.7f, 30}, {kPine, {9, 0, 9}, 1.5f, 10},
    {kPine, {12, 0, 18}, 2, 50},    {kPine, {-4, 0, 22}, 2.2f, 70},  {kPine, {5, 0, 28}, 2.4f, 0},
    {kSnowman, {-5, 0, 4}, 1, 160}, {kIce, {7.5f, 0, 4.5f}, 1, 0},   {kIcePond, {3, 0, 10}, 4, 0},
    {kHill, {-35, -6, 90}, 50, 0},  {kHill, {30, -8, 100}, 55, 0}};
constexpr Placement kSpaceProps[] = {
    {kCrater, {-7, 0, 7}, 2.2f, 0},       {kCrater, {6, 0, 12}, 3, 0},
    {kCrater, {-3, 0, 20}, 4, 0},         {kCrater, {11, 0, 5}, 1.5f, 0},
    {kAntenna, {-8.5f, 0, 12}, 1.4f, 25}, {kBeacon, {-5, 0, 3.5f}, 1, 0},
    {kBeacon, {5, 0, 3.5f}, 1, 0},        {kRock, {8, 0, 18}, 1.8f, 30},
    {kRock, {-12, 0, 24}, 2.5f, 0},       {kPlanet, {-28, 30, 110}, 16, 0}};

constexpr std::array<std::span<const Placement>, 5> kProps{
    kClassicProps, kSkullProps, kWesternProps, kWinterProps, kSpaceProps};

void buildProp(Object& parent, const Placement& p, const ArenaTheme& theme, Vec3 at) {
  Object& prop = parent.createChild("Prop");
  prop.transform().setLocalPosition(at);
  prop.transform().setLocalEuler({0, p.yaw, 0});
  prop.transform().setLocalScale(Vec3{1, 1, 1} * p.scale);
  for (const PropPart& part : p.parts) {
    Object& piece = prop.createChild("Part");
    piece.transform().setLocalPosition(part.position);
    piece.transform().setLocalScale(part.scale);
    piece.transform().setLocalEuler(part.euler);
    Material m = lit(theme.props[static_cast<std::size_t>(part.paint)]);
    if (glows(part.paint)) m.emission = 1;
    piece.add<Renderer>(part.shape, m);
  }
}

void buildFence(Scene& scene, Vec3 board, float bottom, const Material& wood) {
  // The fence drops in to local Y 847.3849 of its frame; the frame puts that just behind the base.
  constexpr float kFenceRestY = 847.3849f;
  constexpr float kFenceFrameScale = 0.01f;
  Object& frame = scene.create("FenceFrame");
  frame.transform().setLocalPosition(
      {board.x, bottom - kFenceRestY * kFenceFrameScale, board.z + 2.5f});
  frame.transform().setLocalScale(Vec3{1, 1, 1} * kFenceFrameScale);
  Object& palings = frame.createChild("Palings");
  palings.transform().setLocalPosition({0, kFenceRestY, 0});
  constexpr int kPosts = 11;
  for (int k = 0; k < kPosts; ++k) {
    const float x = static_cast<float>(k - kPosts / 2) * 80.0f;
    Object& post = palings.createChild("Post");
    post.transform().setLocalPosition({x, 60, 0});
    post.transform().setLocalScale({36, 120, 14});
    post.add<Renderer>(MeshShape::Box, wood);
    // Turned a quarter about Z, a box's corner makes the picket's point.
    Object& tip = palings.createChild("Tip");
    tip.transform().setLocalPosition({x, 120, 0});
    tip.transform().setLocalEuler({0, 0, 45});
    tip.transform().setLocalScale({25.5f, 25.5f, 14});
    tip.add<Renderer>(MeshShape::Box, wood);
  }
  for (float y : {35.0f, 90.0f}) {
    Object& rail = palings.createChild("Rail");
    rail.transform().setLocalPosition({0, y, 10});
    rail.transform().setLocalScale({860, 14, 6});
    rail.add<Renderer>(MeshShape::Box, wood);
  }
}

}  // namespace

const ArenaTheme& arenaTheme(int arena) { return kThemes[static_cast<std::size_t>(arena - 1)]; }

void buildScenery(Scene& scene, const ArenaRules& arena, const ArenaTheme& theme) {
  const Vec3 board = ArenaLayout::boardPosition(arena);
  const float bottom = arena.rowY[2] - 1.2f;
  const float groundY = bottom - 0.4f;

  Object& sun = scene.create("Sun");
  sun.transform().setLocalEuler({50, -30, 0});
  sun.add<Light>();

  Object& sky = scene.create("Sky");
  Sky& look = sky.add<Sky>();
  look.top = theme.skyTop;
  look.bottom = theme.skyBottom;
  look.texture = std::string(theme.skyTexture);

  Object& ground = scene.create("Ground");
  ground.transform().setLocalPosition({board.x, groundY, board.z});
  ground.transform().setLocalScale({400, 1, 400});
  ground.add<Renderer>(MeshShape::Plane, theme.ground);

  Object& base = scene.create("Base");
  base.transform().setLocalPosition({board.x, bottom - 0.2f, board.z});
  base.transform().setLocalScale({7.4f, 0.4f, 3});
  base.add<Renderer>(MeshShape::Box, theme.base);
  Object& plinth = scene.create("Plinth");
  plinth.transform().setLocalPosition({board.x, bottom - 0.35f, board.z});
  plinth.transform().setLocalScale({8, 0.3f, 3.6f});
  plinth.add<Renderer>(MeshShape::Box, theme.fence);

  buildFence(scene, board, bottom, theme.fence);

  Object& props = scene.create("Scenery");
  const Vec3 anchor{board.x, groundY, board.z};
  for (const Placement& p : kProps[static_cast<std::size_t>(arena.number - 1)])
    for (int k = 0; k < p.count; ++k)
      buildProp(props, p, theme, anchor + p.offset + p.step * static_cast<float>(k));
}

}  // namespace bt
