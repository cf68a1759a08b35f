#pragma once
#include <optional>

#include "engine/core/math.h"

namespace bt {

class EngineAccess;
class Camera;
class Object;
class BoxCollider;

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

struct RayHit {
  Object* object = nullptr;
  BoxCollider* collider = nullptr;
  Vec3 point;
  float distance = 0;
};

// The ray from the camera through a screen pixel (origin top left).
Ray screenPointToRay(const Camera& camera, Vec2 pixel, Vec2 screenSize);
// The screen pixel a world point projects to; empty when it lies behind the camera.
std::optional<Vec2> worldToScreenPoint(const Camera& camera, Vec3 world, Vec2 screenSize);
// The nearest enabled box collider of an active object along the ray, at any distance.
std::optional<RayHit> raycast(const EngineAccess& engine, const Ray& ray);
// The ray cast of a tap: from the main camera through the pixel.
std::optional<RayHit> raycastFromScreen(const EngineAccess& engine, Vec2 pixel);

}  // namespace bt
