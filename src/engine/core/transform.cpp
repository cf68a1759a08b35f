/*
 * Climbs the parent chain on each call, caching nothing.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace bt {

Mat4 Transform::worldMatrix() const {
  const Mat4 local = localMatrix();
  const Object* parent = owner_.parent();
  return parent ? parent->transform().worldMatrix() * local : local;
}

void Transform::setWorldPosition(Vec3 p) {
  const Object* parent = owner_.parent();
  // Under an unrotated, unscaled parent at x 5, world x 7 becomes local x 2.
  position_ = parent ? parent->transform().worldMatrix().inverse().transformPoint(p) : p;
}

}  // namespace bt
