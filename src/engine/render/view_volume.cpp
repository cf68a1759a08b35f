#include "engine/render/view_volume.h"

#include <algorithm>
#include <cmath>

namespace bt {

// A point is inside where w ± x, w ± y and w ± z of its clip coordinates are all positive; each
// of those is a row of the matrix plus or minus the last row.
ViewVolume::ViewVolume(const Mat4& vp) {
  const auto row = [&](int r) {
    const auto k = static_cast<std::size_t>(r);
    return Vec4{vp.m[0][k], vp.m[1][k], vp.m[2][k], vp.m[3][k]};
  };
  const Vec4 w = row(3);
  std::size_t n = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 a = row(axis);
    for (float sign : {1.0f, -1.0f}) {
      Vec4 p{w.x + sign * a.x, w.y + sign * a.y, w.z + sign * a.z, w.w + sign * a.w};
      const float len = length(Vec3{p.x, p.y, p.z});
      if (len > 0) p = {p.x / len, p.y / len, p.z / len, p.w / len};
      planes_[n++] = p;
    }
  }
}

bool ViewVolume::mayShow(const Mat4& model, const MeshBounds& bounds) const {
  const Vec3 centre = model.transformPoint(bounds.centre);
  const auto axis = [&](std::size_t c) {
    return Vec3{model.m[c][0], model.m[c][1], model.m[c][2]};
  };
  const Vec3 x = axis(0), y = axis(1), z = axis(2);
  const Vec3 half = bounds.halfSize;
  return std::all_of(planes_.begin(), planes_.end(), [&](const Vec4& p) {
    const Vec3 n{p.x, p.y, p.z};
    // The plane's normal in the mesh's own axes: the box reaches along it by its half sizes
    // taken along each axis, the ball by its radius times the normal's length there.
    const float nx = dot(n, x), ny = dot(n, y), nz = dot(n, z);
    const float box = half.x * std::abs(nx) + half.y * std::abs(ny) + half.z * std::abs(nz);
    const float ball = bounds.radius * std::sqrt(nx * nx + ny * ny + nz * nz);
    return dot(n, centre) + p.w >= -std::min(box, ball);
  });
}

}  // namespace bt
