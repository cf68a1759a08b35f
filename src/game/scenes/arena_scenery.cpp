#include "game/scenes/arena_scenery.h"

#include <array>

#include "engine/core/engine.h"
#include "game/scenes/arena_layout.h"

namespace bt {

namespace {

constexpr Material lit(Color c) { return {c, 0, 16, false, false}; }

const std::array<ArenaTheme, 5> kThemes{{
    // classic
    {lit({0.93f, 0.78f, 0.45f, 1}), lit({0.85f, 0.15f, 0.15f, 1}), lit({0.15f, 0.35f, 0.9f, 1}),
     lit({0.45f, 0.3f, 0.18f, 1}), lit({0.35f, 0.65f, 0.3f, 1}), lit({0.6f, 0.42f, 0.25f, 1}),
     {0.35f, 0.6f, 0.95f, 1}, {0.75f, 0.88f, 1.0f, 1}, {0.75f, 0.88f, 1.0f, 1}, 0.004f},
    // skull
    {lit({0.75f, 0.72f, 0.65f, 1}), lit({0.9f, 0.25f, 0.1f, 1}), lit({0.5f, 0.9f, 0.3f, 1}),
     lit({0.2f, 0.18f, 0.2f, 1}), lit({0.18f, 0.14f, 0.16f, 1}), lit({0.3f, 0.28f, 0.3f, 1}),
     {0.1f, 0.05f, 0.15f, 1}, {0.35f, 0.15f, 0.3f, 1}, {0.3f, 0.12f, 0.25f, 1}, 0.02f},
    // western
    {lit({0.8f, 0.55f, 0.3f, 1}), lit({0.7f, 0.1f, 0.1f, 1}), lit({0.1f, 0.3f, 0.6f, 1}),
     lit({0.5f, 0.32f, 0.16f, 1}), lit({0.85f, 0.65f, 0.4f, 1}), lit({0.55f, 0.35f, 0.2f, 1}),
     {0.5f, 0.7f, 0.95f, 1}, {0.98f, 0.85f, 0.6f, 1}, {0.95f, 0.8f, 0.6f, 1}, 0.01f},
    // winter
    {lit({0.85f, 0.93f, 1.0f, 1}), lit({0.8f, 0.1f, 0.3f, 1}), lit({0.1f, 0.5f, 0.8f, 1}),
     lit({0.6f, 0.7f, 0.8f, 1}), lit({0.95f, 0.97f, 1.0f, 1}), lit({0.5f, 0.4f, 0.35f, 1}),
     {0.55f, 0.7f, 0.9f, 1}, {0.9f, 0.95f, 1.0f, 1}, {0.9f, 0.95f, 1.0f, 1}, 0.015f},
    // space
    {lit({0.45f, 0.5f, 0.6f, 1}), lit({1.0f, 0.4f, 0.2f, 1}), lit({0.2f, 0.9f, 1.0f, 1}),
     lit({0.25f, 0.27f, 0.32f, 1}), lit({0.4f, 0.38f, 0.42f, 1}), lit({0.5f, 0.52f, 0.6f, 1}),
     {0.0f, 0.0f, 0.04f, 1}, {0.08f, 0.05f, 0.2f, 1}, {0.05f, 0.03f, 0.12f, 1}, 0.0f},
}};

}  // namespace

const ArenaTheme& arenaTheme(int arena) { return kThemes[static_cast<std::size_t>(arena - 1)]; }

void buildScenery(Scene& scene, const ArenaRules& arena, const ArenaTheme& theme) {
  const Vec3 board = ArenaLayout::boardPosition(arena);
  const float bottom = arena.rowY[2] - 1.2f;

  Object& sun = scene.create("Sun");
  sun.transform().setLocalEuler({50, -30, 0});
  sun.add<Light>();

  Object& ground = scene.create("Ground");
  ground.transform().setLocalPosition({board.x, bottom - 0.4f, board.z});
  ground.transform().setLocalScale({200, 1, 200});
  ground.add<Renderer>(MeshShape::Plane, theme.ground);

  Object& base = scene.create("Base");
  base.transform().setLocalPosition({board.x, bottom - 0.2f, board.z});
  base.transform().setLocalScale({7.4f, 0.4f, 3});
  base.add<Renderer>(MeshShape::Box, theme.base);

  // The fence drops in to local Y 847.3849 of its frame; the frame puts that just behind the base.
  constexpr float kFenceRestY = 847.3849f;
  constexpr float kFenceFrameScale = 0.01f;
  Object& frame = scene.create("FenceFrame");
  frame.transform().setLocalPosition({board.x, bottom - kFenceRestY * kFenceFrameScale, board.z + 2.5f});
  frame.transform().setLocalScale(Vec3{1, 1, 1} * kFenceFrameScale);
  Object& palings = frame.createChild("Palings");
  palings.transform().setLocalPosition({0, kFenceRestY, 0});
  for (int k = 0; k < 9; ++k) {
    Object& post = palings.createChild("Post");
    post.transform().setLocalPosition({static_cast<float>(k - 4) * 90.0f, 60, 0});
    post.transform().setLocalScale({40, 120, 20});
    post.add<Renderer>(MeshShape::Box, theme.fence);
  }
  Object& rail = palings.createChild("Rail");
  rail.transform().setLocalPosition({0, 80, -12});
  rail.transform().setLocalScale({780, 18, 8});
  rail.add<Renderer>(MeshShape::Box, theme.fence);
}

}  // namespace bt
