/*
 * Turns and moves a Transform about its own axes, using the local rotation to carry offsets into
 * the parent's frame and converting combined rotations back to the Euler angles that
 * setLocalEuler() takes.
 */
#include "engine/anim/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace bt {

Vec3 eulerOf(Quat q) {
  // Entries of the rotation matrix Ry·Rx·Rz that isolate each angle.
  const float r12 = 2 * (q.y * q.z - q.w * q.x);
  const float r02 = 2 * (q.x * q.z + q.w * q.y);
  const float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  const float r10 = 2 * (q.x * q.y + q.w * q.z);
  const float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  constexpr float kToDeg = 1 / kDegToRad;
  // Rounding can push r12 just past 1 in size, where asin gives NaN.
  const float pitch = std::asin(std::clamp(-r12, -1.0f, 1.0f));
  // Beyond about 89.7 degrees of pitch, both arguments of each atan2 below shrink towards zero and
  // the angles become unreliable.
  if (std::abs(r12) > 0.99999f) {
    const float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float r20 = 2 * (q.x * q.z - q.w * q.y);
    return {pitch * kToDeg, std::atan2(-r20, r00) * kToDeg, 0};
  }
  return {pitch * kToDeg, std::atan2(r02, r22) * kToDeg, std::atan2(r10, r11) * kToDeg};
}

void turnLocal(Transform& t, Vec3 degrees) {
  t.setLocalEuler(eulerOf(t.localRotation() * Quat::euler(degrees)));
}

Vec3 ownAxis(const Transform& t, int axis) {
  Vec3 unit;
  unit[axis] = 1;
  return t.localRotation().rotate(unit);
}

void moveAlongOwnAxes(Transform& t, Vec3 offset) {
  t.setLocalPosition(t.localPosition() + t.localRotation().rotate(offset));
}

}  // namespace bt
