#pragma once
#include <array>

#include "engine/core/math.h"
#include "engine/render/mesh_data.h"

namespace bt {

// The clip volume of a view-projection as six planes, to leave out meshes that cannot reach the
// picture before GL transforms every one of their vertices.
class ViewVolume {
 public:
  explicit ViewVolume(const Mat4& viewProjection);
  // Whether a mesh within `bounds`, carried by `model`, may reach the view. Each plane is held
  // against the farthest the box or the ball reaches towards it, whichever is nearer: both are
  // exact under any turn, scale or skew, and the mesh lies within both.
  bool mayShow(const Mat4& model, const MeshBounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_{};
};

}  // namespace bt
