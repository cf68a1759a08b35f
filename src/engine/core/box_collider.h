#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bt {

// Box collider in the object's local space; ray casts hit it while it and its object are on.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 center = {}) : size(size), center(center) {}
  Vec3 size;
  Vec3 center;
};

}  // namespace bt
