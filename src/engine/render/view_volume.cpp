#include "engine/render/view_volume.h"

#include <algorithm>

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

bool ViewVolume::mayShow(const Mat4& model) const {
  const Vec3 centre = model.translation();
  const auto axis = [&](std::size_t c) {
    return Vec3{model.m[c][0], model.m[c][1], model.m[c][2]};
  };
  const Vec3 x = axis(0), y = axis(1), z = axis(2);
  // The cube's farthest corner; a parent's uneven scale can skew the axes, so all four
  // diagonals count.
  const float radius =
      0.5f * std::max({length(x + y + z), length(x + y - z), length(x - y + z), length(y + z - x)});
  return std::all_of(planes_.begin(), planes_.end(), [&](const Vec4& p) {
    return p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w >= -radius;
  });
}

}  // namespace bt
