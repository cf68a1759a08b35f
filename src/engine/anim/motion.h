#pragma once
#include "engine/core/math.h"

namespace bt {

class Transform;

// The Euler angles (degrees, in the order Quat::euler composes them) of a rotation. Near the
// straight-up pitch the roll is folded into the yaw.
Vec3 eulerOf(Quat q);
// Turns the object by Euler angles about its own axes: its rotation followed by `degrees`.
void turnLocal(Transform& t, Vec3 degrees);
// One of the object's own unit axes (0 right, 1 up, 2 forward) in its parent's frame.
Vec3 ownAxis(const Transform& t, int axis);
// Moves the object by `offset` measured along its own axes.
void moveAlongOwnAxes(Transform& t, Vec3 offset);

}  // namespace bt
