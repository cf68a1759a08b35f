#include "engine/render/mesh_data.h"

#include <algorithm>
#include <cmath>

namespace bt {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kRoundSegments = 24;

class MeshWriter {
 public:
  // Indices are 16 bits wide, so one mesh can address at most 65536 vertices. The normal may have
  // any length but zero.
  std::uint16_t vertex(Vec3 p, Vec3 n) {
    mesh_.vertices.push_back({p, normalize(n)});
    return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
  }
  // Orders each triangle by its vertices' normals, so no generator has to get the winding right.
  void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const auto& v = mesh_.vertices;
    const Vec3 face = cross(v[b].position - v[a].position, v[c].position - v[a].position);
    const Vec3 n = v[a].normal + v[b].normal + v[c].normal;
    // For the plane, a = (−½, 0, −½), b = (½, 0, −½) and c = (½, 0, ½) give a cross product of (0,
    // −1, 0) against normals facing +Y; the dot product is negative, so b and c change places.
    if (dot(face, n) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // The corners must follow the outline, in either direction, because the quad is split along a–c.
  void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A flat quad around `center` spanned by the half extents u and v, facing n.
  void face(Vec3 center, Vec3 u, Vec3 v, Vec3 n) {
    quad(vertex(center - u - v, n), vertex(center + u - v, n), vertex(center + u + v, n),
         vertex(center - u + v, n));
  }
  // A box of half extents h, turned by `turn` about Z, standing at `center`.
  void box(Vec3 center, Vec3 h, float turn = 0) {
    const Quat q = Quat::axisAngle({0, 0, 1}, turn);
    const Vec3 axes[3] = {q.rotate({1, 0, 0}), q.rotate({0, 1, 0}), q.rotate({0, 0, 1})};
    // Each pass makes the two opposite faces across one axis; the other two axes, taken
    // cyclically, span them. For a = 0 the faces look along the turned X and are spanned by Y and
    // Z.
    for (int a = 0; a < 3; ++a) {
      const Vec3 n = axes[a];
      const Vec3 u = axes[(a + 1) % 3] * h[(a + 1) % 3];
      const Vec3 v = axes[(a + 2) % 3] * h[(a + 2) % 3];
      face(center + n * h[a], u, v, n);
      face(center - n * h[a], u, v, -n);
    }
  }
  // Moves the mesh out, so the writer is finished after this.
  MeshData take() { return std::move(mesh_); }

 private:
  MeshData mesh_;
};

// A point on a circle about the Y axis. With radius 1 it also serves as an outward direction, y
// then being the upward lean.
Vec3 around(float angle, float radius, float y) {
  return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// A disc of the given radius at height y, facing up or down.
void disc(MeshWriter& w, float radius, float y, float facing) {
  const Vec3 n{0, facing, 0};
  const std::uint16_t middle = w.vertex({0, y, 0}, n);
  for (int s = 0; s < kRoundSegments; ++s) {
    const float a0 = 2 * kPi * static_cast<float>(s) / kRoundSegments;
    const float a1 = 2 * kPi * static_cast<float>(s + 1) / kRoundSegments;
    // The rim gets vertices of its own, facing straight up or down, so the edge between a cap and
    // the side stays sharp.
    w.triangle(middle, w.vertex(around(a0, radius, y), n), w.vertex(around(a1, radius, y), n));
  }
}

MeshData sphere() { return buildSphere(kRoundSegments, 16); }

MeshData torus() {
  MeshWriter w;
  constexpr float kMajor = 0.36f, kMinor = 0.13f;
  constexpr int kTube = 12;
  std::vector<std::uint16_t> grid;
  // Both loops include the end, so the seam has a second set of vertices: 25 × 13 = 325 in all.
  // The quads can then join neighbours without wrapping an index.
  for (int s = 0; s <= kRoundSegments; ++s) {
    const float a = 2 * kPi * static_cast<float>(s) / kRoundSegments;
    const Vec3 out{std::cos(a), std::sin(a), 0};
    for (int t = 0; t <= kTube; ++t) {
      const float b = 2 * kPi * static_cast<float>(t) / kTube;
      const Vec3 n = out * std::cos(b) + Vec3{0, 0, std::sin(b)};
      // The tube's centre runs at 0.36 and its surface 0.13 from there, so the ring reaches 0.49,
      // just inside the unit cube.
      grid.push_back(w.vertex(out * kMajor + n * kMinor, n));
    }
  }
  const int row = kTube + 1;
  for (int s = 0; s < kRoundSegments; ++s)
    for (int t = 0; t < kTube; ++t) {
      const auto at = [&](int ss, int tt) { return grid[static_cast<std::size_t>(ss * row + tt)]; };
      w.quad(at(s, t), at(s + 1, t), at(s + 1, t + 1), at(s, t + 1));
    }
  return w.take();
}

// A flat band lying in the XZ plane, its hole three fifths of its width: lit from above and
// from below, since a planet's ring is seen from either side.
MeshData ring() {
  MeshWriter w;
  constexpr float kOuter = 0.5f, kInner = 0.3f;
  constexpr int kSegments = 2 * kRoundSegments;
  for (float facing : {1.0f, -1.0f}) {
    const Vec3 n{0, facing, 0};
    for (int s = 0; s < kSegments; ++s) {
      const float a0 = 2 * kPi * static_cast<float>(s) / kSegments;
      const float a1 = 2 * kPi * static_cast<float>(s + 1) / kSegments;
      w.quad(w.vertex(around(a0, kInner, 0), n), w.vertex(around(a1, kInner, 0), n),
             w.vertex(around(a1, kOuter, 0), n), w.vertex(around(a0, kOuter, 0), n));
    }
  }
  return w.take();
}

// The height of a ridge's skyline across it, from just over its foot at its ends to 0.5 at most:
// three waves of falling size, so the line rises in a few broad summits, each one notched.
float skyline(float x) {
  const float u = x + 0.5f;  // 0 … 1 across
  const float waves = 0.5f + 0.28f * std::sin(2 * kPi * (1.6f * u + 0.1f)) +
                      0.14f * std::sin(2 * kPi * (4.3f * u + 0.35f)) +
                      0.08f * std::abs(std::sin(2 * kPi * (9.7f * u + 0.6f)));
  // Down to the foot at both ends, so strips set side by side never end in a cliff.
  const float ends = 1 - 0.95f * std::pow(std::abs(2 * x), 6.0f);
  return -0.5f + std::clamp(waves, 0.0f, 1.0f) * ends;
}

// A strip of peaks standing in the XY plane, seen from -Z: a far horizon's outline, built to
// stand in the fog, so it has no back and no thickness. Its normals lean up and along each
// slope, so the sky lights it from above and the sun picks out the slopes that face it.
MeshData ridge() {
  MeshWriter w;
  constexpr int kColumns = 64;
  constexpr float kStep = 1.0f / kColumns;
  std::uint16_t lastTop = 0, lastFoot = 0;
  for (int c = 0; c <= kColumns; ++c) {
    const float x = -0.5f + kStep * static_cast<float>(c);
    const float slope = (skyline(x + kStep * 0.5f) - skyline(x - kStep * 0.5f)) / kStep;
    const Vec3 n{-0.35f * slope, 0.7f, -1};
    const std::uint16_t top = w.vertex({x, skyline(x), 0}, n);
    const std::uint16_t foot = w.vertex({x, -0.5f, 0}, {0, 0.7f, -1});
    if (c > 0) w.quad(lastFoot, foot, top, lastTop);
    lastTop = top;
    lastFoot = foot;
  }
  return w.take();
}

MeshData cylinder() {
  MeshWriter w;
  for (int s = 0; s < kRoundSegments; ++s) {
    const float a0 = 2 * kPi * static_cast<float>(s) / kRoundSegments;
    const float a1 = 2 * kPi * static_cast<float>(s + 1) / kRoundSegments;
    const Vec3 n0 = around(a0, 1, 0), n1 = around(a1, 1, 0);
    w.quad(w.vertex(around(a0, 0.5f, -0.5f), n0), w.vertex(around(a1, 0.5f, -0.5f), n1),
           w.vertex(around(a1, 0.5f, 0.5f), n1), w.vertex(around(a0, 0.5f, 0.5f), n0));
  }
  disc(w, 0.5f, 0.5f, 1);
  disc(w, 0.5f, -0.5f, -1);
  return w.take();
}

MeshData cone() {
  MeshWriter w;
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  const float lean = 0.5f;
  for (int s = 0; s < kRoundSegments; ++s) {
    const float a0 = 2 * kPi * static_cast<float>(s) / kRoundSegments;
    const float a1 = 2 * kPi * static_cast<float>(s + 1) / kRoundSegments;
    // The tip has no single normal, so each side triangle gets a tip vertex of its own that leans
    // towards the middle of its segment. The lean fits the slope: going from rim to tip is (−0.5,
    // 1) outwards and up, which is perpendicular to (1, 0.5).
    const float mid = (a0 + a1) * 0.5f;
    const Vec3 n0 = around(a0, 1, lean), n1 = around(a1, 1, lean);
    w.triangle(w.vertex(around(a0, 0.5f, -0.5f), n0), w.vertex(around(a1, 0.5f, -0.5f), n1),
               w.vertex({0, 0.5f, 0}, around(mid, 1, lean)));
  }
  disc(w, 0.5f, -0.5f, -1);
  return w.take();
}

MeshData cross() {
  MeshWriter w;
  // Half length and width so the turned bars reach just inside the unit cube: (l + w) / √2 < ½.
  const Vec3 bar{0.56f, 0.14f, 0.16f};
  w.box({}, bar, 45);
  w.box({}, bar, -45);
  return w.take();
}

MeshData plane() {
  MeshWriter w;
  w.face({}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
  return w.take();
}

MeshData box() {
  MeshWriter w;
  w.box({}, {0.5f, 0.5f, 0.5f});
  return w.take();
}

// Each face shrunk by the bevel, a slanted strip along each edge and a triangle at each corner:
// 44 triangles, and the rims catch the light the way a real block's worn edges do.
MeshData bevelledBox() {
  constexpr float kBevel = 0.06f, kInner = 0.5f - kBevel;
  MeshWriter w;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a) {
    const Vec3 n = axes[a], u = axes[(a + 1) % 3] * kInner, v = axes[(a + 2) % 3] * kInner;
    w.face(n * 0.5f, u, v, n);
    w.face(n * -0.5f, u, v, -n);
  }
  // The twelve edges, four along each axis. For a = 0 and both signs positive, the strip joins
  // (0.5, 0.44) on the X face to (0.44, 0.5) on the Y face and runs along Z from −0.44 to 0.44,
  // with its normal halfway between X and Y.
  for (int a = 0; a < 3; ++a) {
    const Vec3 e = axes[a], f = axes[(a + 1) % 3], along = axes[(a + 2) % 3] * kInner;
    for (float se : {-1.0f, 1.0f})
      for (float sf : {-1.0f, 1.0f}) {
        const Vec3 onE = e * (se * 0.5f) + f * (sf * kInner);
        const Vec3 onF = e * (se * kInner) + f * (sf * 0.5f);
        const Vec3 n = e * se + f * sf;
        w.quad(w.vertex(onE - along, n), w.vertex(onF - along, n), w.vertex(onF + along, n),
               w.vertex(onE + along, n));
      }
  }
  // One triangle per corner, joining the nearest corners of the three faces that meet there.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vec3 n{sx, sy, sz};
        w.triangle(w.vertex({sx * 0.5f, sy * kInner, sz * kInner}, n),
                   w.vertex({sx * kInner, sy * 0.5f, sz * kInner}, n),
                   w.vertex({sx * kInner, sy * kInner, sz * 0.5f}, n));
      }
  return w.take();
}

}  // namespace

// Lays a grid of (rings + 1) × (segments + 1) vertices, the last column repeating the first; 24 by
// 16 gives 425. The product must fit 16-bit indices, and fewer than two rings give no triangles.
MeshData buildSphere(int segments, int rings) {
  MeshWriter w;
  std::vector<std::uint16_t> grid;
  for (int r = 0; r <= rings; ++r) {
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
      grid.push_back(w.vertex(n * 0.5f, n));
    }
  }
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const auto at = [&](int rr, int ss) { return grid[static_cast<std::size_t>(rr * row + ss)]; };
      // At the poles a whole row falls on one point, so one triangle of each cell there would have
      // no area and is left out. A 24 by 16 sphere has 2 · 24 · 15 = 720 triangles.
      if (r > 0) w.triangle(at(r, s), at(r, s + 1), at(r + 1, s));
      if (r < rings - 1) w.triangle(at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
    }
  return w.take();
}

MeshBounds boundsOf(const MeshData& mesh) {
  if (mesh.vertices.empty()) return {};
  Vec3 low = mesh.vertices.front().position, high = low;
  for (const MeshVertex& v : mesh.vertices) {
    const Vec3 p = v.position;
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  MeshBounds bounds{(low + high) * 0.5f, (high - low) * 0.5f};
  for (const MeshVertex& v : mesh.vertices)
    bounds.radius = std::max(bounds.radius, length(v.position - bounds.centre));
  return bounds;
}

MeshData buildMesh(MeshShape shape) {
  // In the order of MeshShape.
  constexpr MeshData (*kBuilders[])() = {box,      cross, torus,       plane, sphere,
                                         cylinder, cone,  bevelledBox, ring,  ridge};
  static_assert(std::size(kBuilders) == kMeshShapeCount);
  const auto k = static_cast<std::size_t>(shape);
  return k < std::size(kBuilders) ? kBuilders[k]() : box();
}

}  // namespace bt
