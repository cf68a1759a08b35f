#pragma once
#include <cmath>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bt {

// A perspective camera looking along its local +Z, with +Y up. The object tagged "MainCamera"
// is the one that renders the scene and that taps cast their rays from.
class Camera final : public Component {
 public:
  float fovY = 60;  // degrees
  // A view narrower than this shape (width over height) opens its vertical angle so that it sees
  // as far to the sides as it would at this shape: a portrait scene keeps its width on a tall
  // phone. 0 keeps fovY on every shape.
  float keepWidthBelow = 0;
  // Of the height such a narrower view gains, the share it shows above rather than below: 0.5
  // keeps the middle in the middle, 1 keeps the bottom edge where the keepWidthBelow shape has
  // it, so a tall phone sees more sky instead of more foreground.
  float tallViewLift = 0.5f;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Color background{0.2f, 0.3f, 0.45f, 1};
  Color fogColor{0.6f, 0.7f, 0.8f, 1};
  float fogDensity = 0;  // 0: no fog
  // Half the view's height in world units, were it orthographic; finger turns scale by it.
  float orthographicSize = 5;
  // View matrix for a right-handed clip convention: the camera's +Z becomes view -Z.
  Mat4 view() const;
  // The vertical angle on a view of this shape, in degrees.
  float fovYAt(float aspect) const {
    if (keepWidthBelow <= 0 || aspect >= keepWidthBelow || aspect <= 0) return fovY;
    const float halfTan = std::tan(fovY * kDegToRad * 0.5f) * keepWidthBelow / aspect;
    return 2 * std::atan(halfTan) / kDegToRad;
  }
  // The view's middle, as a share of its half height, that the lift moves up on this shape.
  float liftAt(float aspect) const {
    if (keepWidthBelow <= 0 || aspect >= keepWidthBelow || aspect <= 0) return 0;
    const float reference = std::tan(fovY * kDegToRad * 0.5f);
    const float here = reference * keepWidthBelow / aspect;
    return (2 * tallViewLift - 1) * (here - reference) / here;
  }
  Mat4 projection(float aspect) const {
    Mat4 p = Mat4::perspective(fovYAt(aspect), aspect, nearPlane, farPlane);
    // Shifts the picture down by the lift, after the division by depth: a lens shifted off its
    // axis, so nothing tilts and vertical edges stay vertical.
    const float lift = liftAt(aspect);
    if (lift != 0)
      for (auto& column : p.m) column[1] -= lift * column[3];
    return p;
  }
};

}  // namespace bt
