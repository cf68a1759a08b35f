#include "engine/render/view_volume.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bt {
namespace {

Mat4 columns(Vec3 x, Vec3 y, Vec3 z, Vec3 at) {
  Mat4 m = Mat4::identity();
  m.m[0] = {x.x, x.y, x.z, 0};
  m.m[1] = {y.x, y.y, y.z, 0};
  m.m[2] = {z.x, z.y, z.z, 0};
  m.m[3] = {at.x, at.y, at.z, 1};
  return m;
}

Mat4 placed(Vec3 at, float scale) {
  return columns({scale, 0, 0}, {0, scale, 0}, {0, 0, scale}, at);
}

// A block's box, and a sphere of the same width: the ball around the cube reaches √3 / 2 of a
// side, the sphere only ½.
constexpr MeshBounds kCube{{0, 0, 0}, {0.5f, 0.5f, 0.5f}, 0.8660254f};
constexpr MeshBounds kSphere{{0, 0, 0}, {0.5f, 0.5f, 0.5f}, 0.5f};

struct SightCase {
  const char* name;
  bool orthographic;  // else a 60° camera at the origin looking down −Z, seeing 0.1 to 100 away
  MeshBounds bounds;
  Mat4 model;
  bool shown;
};

// Culling that is too eager makes a mesh blink out at the screen's edge, so the cases that
// matter are the ones just reaching into the view.
const SightCase kCases[] = {
    {"Ahead", false, kCube, placed({0, 0, -10}, 1), true},
    {"Behind", false, kCube, placed({0, 0, 10}, 1), false},
    {"FarToTheSide", false, kCube, placed({50, 0, -10}, 1), false},
    {"BeyondTheFarPlane", false, kCube, placed({0, 0, -102}, 1), false},
    {"FaceReachingPastTheFarPlane", false, kCube, placed({0, 0, -100.3f}, 1), true},
    // Its ball would reach into the view; the cube itself does not.
    {"OnlyItsBallPastTheFarPlane", false, kCube, placed({0, 0, -100.7f}, 1), false},
    {"OutsideButBigEnoughToReachIn", false, kCube, placed({20, 0, -10}, 30), true},
    // A parent's uneven scale under a turn skews the axes: the far corner reaches 9.95 units
    // along x from the centre, further than half the longest axis (7).
    {"SkewedCornerReachingIn", true, kCube,
     columns({10, 0, 0}, {9.9f, 1, 0}, {0, 0, 1}, {-10.5f, 0, 0}), true},
    {"SkewedButOut", true, kCube, columns({10, 0, 0}, {9.9f, 1, 0}, {0, 0, 1}, {-11.5f, 0, 0}),
     false},
    // 0.6 outside the slanted side plane at x = 5.77 (10 away): the cube's corner reaches 0.68
    // towards it, the sphere 0.5.
    {"CubeJustReachingInAtTheSide", false, kCube, placed({6.47f, 0, -10}, 1), true},
    {"SphereJustOffTheSide", false, kSphere, placed({6.47f, 0, -10}, 1), false},
    {"SphereJustReachingInAtTheSide", false, kSphere, placed({6.3f, 0, -10}, 1), true},
    // Squashed to a rod standing a unit tall, 0.15 outside the side plane, the sphere reaches
    // only 0.1 towards it.
    {"SquashedSphereOffTheSide", false, kSphere,
     columns({0.2f, 0, 0}, {0, 1, 0}, {0, 0, 0.2f}, {5.95f, 0, -10}), false},
};

TEST(ViewVolume, ShowsWhatReachesTheViewAndNothingWhollyOutside) {
  const Mat4 perspective = Mat4::perspective(60, 1, 0.1f, 100);
  const Mat4 orthographic = Mat4::orthographic(-1, 1, -1, 1, -100, 100);
  for (const SightCase& c : kCases) {
    const ViewVolume volume(c.orthographic ? orthographic : perspective);
    EXPECT_EQ(volume.mayShow(c.model, c.bounds), c.shown) << c.name;
  }
}

Mat4 turned(Vec3 degrees) { return Mat4::trs({}, Quat::euler(degrees), {1, 1, 1}); }

bool inClip(const Mat4& viewProjection, Vec3 p) {
  const Vec4 c = viewProjection * Vec4{p.x, p.y, p.z, 1};
  return std::abs(c.x) <= c.w && std::abs(c.y) <= c.w && std::abs(c.z) <= c.w;
}

// Every generated shape with the bounds worked out from its vertices, turned, stretched and
// skewed across the edges of a view: a mesh left out has no vertex in it, and the tight bounds
// do leave meshes out near the edges.
TEST(ViewVolume, AMeshLeftOutHasNoVertexInTheView) {
  const Mat4 vp = Mat4::perspective(50, 0.6f, 0.5f, 40) * turned({10, 20, 0}).inverse();
  const ViewVolume volume(vp);
  for (int s = 0; s < kMeshShapeCount; ++s) {
    const MeshData mesh = buildMesh(static_cast<MeshShape>(s));
    const MeshBounds bounds = boundsOf(mesh);
    int leftOut = 0;
    for (int k = 0; k < 600; ++k) {
      const float t = static_cast<float>(k);
      const Vec3 at{std::sin(t * 0.37f) * 20, std::cos(t * 0.23f) * 14,
                    -std::fmod(t * 0.61f, 46.0f)};
      const Mat4 turn = turned({t * 13, t * 7, t * 29});
      const Mat4 skew = columns({1 + std::fmod(t, 3.0f), 0, 0}, {std::fmod(t, 1.7f), 0.3f, 0},
                                {0, 0, 1.5f}, {0, 0, 0});
      const Mat4 model = placed(at, 1) * turn * skew;
      if (volume.mayShow(model, bounds)) continue;
      ++leftOut;
      for (const MeshVertex& v : mesh.vertices)
        ASSERT_FALSE(inClip(vp, model.transformPoint(v.position)))
            << "shape " << s << " left out at case " << k;
    }
    EXPECT_GT(leftOut, 100) << "shape " << s;
  }
}

}  // namespace
}  // namespace bt
