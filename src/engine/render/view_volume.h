#pragma once
#include <array>

#include "engine/core/math.h"

namespace bt {

// The clip volume of a view-projection as six planes, to leave out meshes that cannot reach the
// picture before GL transforms every one of their vertices.
class ViewVolume {
 public:
  explicit ViewVolume(const Mat4& viewProjection);
  // The generated meshes fit the unit cube around their origin; the ball around that cube,
  // carried by `model`, bounds the mesh under any turn, scale or skew.
  bool mayShow(const Mat4& model) const;

 private:
  std::array<Vec4, 6> planes_{};
};

}  // namespace bt
