/*
 * Inverts the camera's world matrix, then negates z: 5 ahead becomes -5.
 */
#include "engine/core/camera.h"

#include "engine/core/object.h"

namespace bt {

Mat4 Camera::view() const {
  Mat4 flip = Mat4::identity();
  flip.m[2][2] = -1;
  return flip * object().transform().worldMatrix().inverse();
}

}  // namespace bt
