/*
 * Builds the still surroundings of an arena from its theme: light, sky, ground, base, plinth,
 * fence and placed props. Heights hang from the bottom row of cells, so the base, the ground and
 * the fence move together when an arena shifts its rows. Top pieces go through SceneryRoot, which
 * makes them roots of the scene or children of one given object; the rest hang under those pieces.
 */
#include "game/scenes/arena_scenery.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/arenas/arena_layout.h"
#include "game/arenas/props/prop_kit.h"

namespace bt {

namespace {

// Parts that glow at their own colour whatever the light: lamps, eyes, beacons.
constexpr bool glows(PropPaint p) { return p == PropPaint::Glow; }

// Wood, stone and foliage take their grain; the painted parts stay smooth.
constexpr SurfaceGrain surfaceOf(PropPaint p) {
  // Indexed by the enum's own value, so the entries must keep the order of PropPaint, and a paint
  // added there needs an entry here or the lookup reads past the eighth.
  constexpr SurfaceGrain kByPaint[] = {Surface::Wood,  Surface::Grass, Surface::Stone,
                                       Surface::Plain, Surface::Plain, Surface::Plain,
                                       Surface::Plain, Surface::Plain};
  return kByPaint[static_cast<std::size_t>(p)];
}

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
    // A far ridge is an outline in the haze: no grain to see at that distance, and too far and
    // too big to be worth a place in the shadow map.
    const bool far = part.shape == MeshShape::Ridge;
    Material m{.color = theme.props.of(part.paint),
               .surface = far ? Surface::Plain : surfaceOf(part.paint)};
    if (glows(part.paint)) m.emission = 1;
    piece.add<Renderer>(part.shape, m).castShadows = !far;
  }
}

// Where the scenery's top pieces go.
struct SceneryRoot {
  Scene& scene;
  Object* under;
  // Callers set local positions as if in world space, which holds under a parent only while that
  // parent stays unmoved, unturned and unscaled.
  Object& create(std::string name) const {
    return under ? under->createChild(std::move(name)) : scene.create(std::move(name));
  }
};

void buildFence(const SceneryRoot& scene, Vec3 board, float bottom, const Material& wood) {
  constexpr float kFenceRestY = ArenaLayout::kFenceRestY;
  constexpr float kFenceFrameScale = ArenaLayout::kFenceFrameScale;
  Object& frame = scene.create("FenceFrame");
  // The frame is lowered by the scaled rest height, so palings at kFenceRestY stand with their
  // feet exactly at `bottom`.
  frame.transform().setLocalPosition(
      {board.x, bottom - kFenceRestY * kFenceFrameScale, board.z + 2.5f});
  frame.transform().setLocalScale(Vec3{1, 1, 1} * kFenceFrameScale);
  Object& palings = frame.createChild("Palings");
  palings.transform().setLocalPosition({0, kFenceRestY, 0});
  constexpr int kPosts = 11;
  for (int k = 0; k < kPosts; ++k) {
    // The middle post stands at the board's centre: k = 0 gives x = -400, k = 5 gives 0 and k = 10
    // gives 400.
    const float x = static_cast<float>(k - kPosts / 2) * 80.0f;
    Object& post = palings.createChild("Post");
    post.transform().setLocalPosition({x, 60, 0});
    post.transform().setLocalScale({36, 120, 14});
    post.add<Renderer>(MeshShape::Box, wood);
    // Turned a quarter about Z, a box's corner makes the picket's point.
    Object& tip = palings.createChild("Tip");
    tip.transform().setLocalPosition({x, 120, 0});
    tip.transform().setLocalEuler({0, 0, 45});
    // A square of 25.5 on its corner is about 36 across, the post's width, and its upper half
    // rises above the post's top at 120.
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

void buildScenery(Scene& arenaScene, const Arena& arena, Object* under) {
  const SceneryRoot scene{arenaScene, under};
  const ArenaTheme& theme = arena.theme;
  const Vec3 board = ArenaLayout::boardPosition(arena.rules);
  const float bottom = arena.rules.rowY[2] - 1.2f;
  const float groundY = bottom - 0.4f;

  Object& sun = scene.create("Sun");
  sun.transform().setLocalEuler(theme.light.sunAngles);
  Light& light = sun.add<Light>();
  light.color = theme.light.sun;
  light.intensity = theme.light.intensity;
  light.ambient = theme.light.skyFill;
  light.groundFill = theme.light.groundFill;
  light.rim = theme.light.rim;

  Object& sky = scene.create("Sky");
  Sky& look = sky.add<Sky>();
  look.top = theme.skyTop;
  look.bottom = theme.skyBottom;
  look.kind = theme.sky;
  look.cloudCover = theme.cloudCover;

  Object& ground = scene.create("Ground");
  ground.transform().setLocalPosition({board.x, groundY, board.z});
  ground.transform().setLocalScale({400, 1, 400});
  ground.add<Renderer>(MeshShape::Plane, theme.ground);

  Object& base = scene.create("Base");
  base.transform().setLocalPosition({board.x, bottom - 0.2f, board.z});
  base.transform().setLocalScale({7.4f, 0.4f, 3});
  base.add<Renderer>(MeshShape::BevelledBox, theme.base);
  Object& plinth = scene.create("Plinth");
  // Spans bottom - 0.5 to bottom - 0.2: sunk 0.1 into the ground, it shows as a wider step halfway
  // up the base.
  plinth.transform().setLocalPosition({board.x, bottom - 0.35f, board.z});
  plinth.transform().setLocalScale({8, 0.3f, 3.6f});
  plinth.add<Renderer>(MeshShape::BevelledBox, theme.fence);

  buildFence(scene, board, bottom, theme.fence);

  Object& props = scene.create("Scenery");
  const Vec3 anchor{board.x, groundY, board.z};
  // Copies run from the offset in equal steps: a count of 3 with a step of 2 in x puts them 0, 2
  // and 4 along; a count of 0 builds nothing.
  for (const Placement& p : arena.props.scenery)
    for (int k = 0; k < p.count; ++k)
      buildProp(props, p, theme, anchor + p.offset + p.step * static_cast<float>(k));
}

}  // namespace bt
