/*
 * Turns screen pixels into world rays and back, and finds the nearest box a ray meets. A tap
 * becomes a ray through the inverse of the main camera's view-projection, and that ray is then
 * tried against the box of each active object. Both mappings build their matrix in the same
 * helper, so they agree on aspect and camera.
 */
#include "engine/physics/raycast.h"

#include <algorithm>
#include <limits>

#include "engine/core/box_collider.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"

namespace bt {

namespace {

Mat4 viewProjection(const Camera& camera, Vec2 screen) {
  // The floor of 1 keeps a screen of no height from dividing by zero.
  return camera.projection(screen.x / std::max(1.0f, screen.y)) * camera.view();
}

// Slab test in the collider's own space; t is shared with world space because the mapping is
// affine and the direction is not renormalised.
std::optional<float> hitBox(const BoxCollider& box, const Ray& ray) {
  const Mat4 toLocal = box.object().transform().worldMatrix().inverse();
  const Vec3 o = toLocal.transformPoint(ray.origin) - box.center;
  const Vec3 d = toLocal.transformVector(ray.direction);
  // Starting at 0 drops boxes wholly behind the origin and makes a ray that starts inside a box
  // hit at distance 0.
  float tMin = 0, tMax = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = box.size[axis] * 0.5f;
    // A ray parallel to these two faces never crosses them: it misses if it starts outside them,
    // and otherwise this axis sets no limit.
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < -half || o[axis] > half) return std::nullopt;
      continue;
    }
    float t1 = (-half - o[axis]) / d[axis];
    float t2 = (half - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    // The ray must be between all three pairs of faces at once. With half 1, origin -5 and
    // direction 1, an axis allows t from 4 to 6; another allowing only 7 to 9 makes it a miss.
    if (tMin > tMax) return std::nullopt;
  }
  return tMin;
}

}  // namespace

Ray screenPointToRay(const Camera& camera, Vec2 pixel, Vec2 screen) {
  const Mat4 inv = viewProjection(camera, screen).inverse();
  const float nx = pixel.x / screen.x * 2 - 1;
  // Pixels count down from the top while clip space counts up, hence the flip: on a screen 960
  // high, pixel 240 gives 0.5.
  const float ny = 1 - pixel.y / screen.y * 2;
  auto unproject = [&](float nz) {
    const Vec4 p = inv * Vec4{nx, ny, nz, 1};
    return Vec3{p.x / p.w, p.y / p.w, p.z / p.w};
  };
  const Vec3 nearPoint = unproject(-1);
  return {nearPoint, normalize(unproject(1) - nearPoint)};
}

std::optional<Vec2> worldToScreenPoint(const Camera& camera, Vec3 world, Vec2 screen) {
  const Vec4 clip = viewProjection(camera, screen) * Vec4{world.x, world.y, world.z, 1};
  // Dividing by a negative w would mirror a point behind the camera onto the screen, and zero has
  // no quotient.
  if (clip.w <= 0) return std::nullopt;
  return Vec2{(clip.x / clip.w + 1) * 0.5f * screen.x, (1 - clip.y / clip.w) * 0.5f * screen.y};
}

std::optional<RayHit> raycast(const EngineAccess& engine, const Ray& ray) {
  std::optional<RayHit> best;
  Engine::of(engine).forEachObject([&](Object& o) {
    auto* box = o.get<BoxCollider>();
    if (!box || !box->enabled() || !o.activeInHierarchy()) return;
    if (auto t = hitBox(*box, ray); t && (!best || *t < best->distance))
      best = RayHit{&o, box, ray.origin + ray.direction * *t, *t};
  });
  return best;
}

std::optional<RayHit> raycastFromScreen(const EngineAccess& engine, Vec2 pixel) {
  const Camera* camera = engine.mainCamera();
  if (!camera) return std::nullopt;
  return raycast(engine, screenPointToRay(*camera, pixel, engine.screenSize()));
}

}  // namespace bt
