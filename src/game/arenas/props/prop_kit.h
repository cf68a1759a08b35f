#pragma once
#include <span>

#include "engine/core/color.h"
#include "engine/core/drawing.h"
#include "engine/core/scene.h"
#include "game/arenas/arena.h"

namespace bt {

// What an arena's prop file builds its scenery from.

// One piece of a static prop, in the prop's own units: a shape, where it sits, its size and turn.
struct PropPart {
  MeshShape shape;
  Vec3 position;
  Vec3 scale;
  PropPaint paint;
  Vec3 euler{};
};

// Where a static prop stands: offset from the ground under the board's centre (x right, z away
// from the camera), its size and its turn about the vertical.
struct Placement {
  std::span<const PropPart> parts;
  Vec3 offset;
  float scale = 1;
  float yaw = 0;
  // Repeated `count` times, each `step` further on: rows of sleepers, lines of trees.
  int count = 1;
  Vec3 step{};
};

// Where the moving props stand: the board's centre and the ground under it.
struct PropSite {
  Vec3 board;
  float ground;
};

// An arena's props: the static ones, built with the rest of the scenery, and the moving ones,
// built with the intro once the arena's controller exists.
struct ArenaProps {
  std::span<const Placement> scenery;
  void (*motion)(Scene& scene, const PropSite& site);
};

// One named piece of a moving prop, with its own material.
struct Part {
  const char* name;
  MeshShape shape;
  Vec3 position;
  Vec3 scale;
  Material material;
  Vec3 euler{};
};

constexpr Material paint(Color c, float emission = 0) {
  return {.color = c, .emission = emission, .unlit = emission > 0};
}

Object& place(Object& parent, const Part& p);
// A moving prop's root, under the scene's one "Animation" object, which the quality controller
// switches off at the lowest level, so a slow phone is spared the scenery's motion.
Object& movingRoot(Scene& scene, const char* name, Vec3 position, Vec3 euler = {});
// A slowly turning ring of clouds `height` above the board.
void clouds(Scene& scene, const PropSite& s, float height);
// Birds, bats or the like: `count` dark shapes of two swept wings each, wheeling round a circle
// of `radius` about `centre` (from the board), at a speed of the Rotating kind.
struct Flock {
  const char* name;
  Vec3 centre;
  float radius;
  int count;
  Color colour;
  float speed;
  float wingSpan = 1.4f;
};
void flock(Scene& scene, const PropSite& s, const Flock& f);

// Pieces more than one arena stands around its board.
inline constexpr PropPart kHill[] = {
    {MeshShape::Sphere, {0, 0, 0}, {1, 0.45f, 1}, PropPaint::Leaves}};
inline constexpr PropPart kRock[] = {
    {MeshShape::Sphere, {0, 0.2f, 0}, {1.2f, 0.7f, 1}, PropPaint::Stone},
    {MeshShape::Sphere, {0.5f, 0.15f, 0.2f}, {0.7f, 0.45f, 0.6f}, PropPaint::Stone}};

}  // namespace bt
