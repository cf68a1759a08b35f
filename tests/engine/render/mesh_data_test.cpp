#include "engine/render/mesh_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bt {
namespace {

struct ShapeCase {
  MeshShape shape;
  const char* name;
  // Closed and convex about the origin: every normal points away from the centre.
  bool convex;
};

constexpr ShapeCase kShapes[] = {
    {MeshShape::Box, "Box", true},       {MeshShape::Cross, "Cross", false},
    {MeshShape::Torus, "Torus", false},  {MeshShape::Plane, "Plane", false},
    {MeshShape::Sphere, "Sphere", true}, {MeshShape::Cylinder, "Cylinder", true},
    {MeshShape::Cone, "Cone", true},     {MeshShape::BevelledBox, "BevelledBox", true},
    {MeshShape::Ring, "Ring", false},    {MeshShape::Ridge, "Ridge", false},
};

// The renderer culls back faces, so a triangle wound against its normals is invisible from the
// side it faces, and a normal turned inwards lights the wrong side.
void expectFitsCubeWoundOutwards(const MeshData& mesh, bool convex) {
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::uint16_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
  for (const MeshVertex& v : mesh.vertices)
    for (int a = 0; a < 3; ++a) EXPECT_LE(std::abs(v.position[a]), 0.5f + 1e-4f);
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    const Vec3 face = cross(b.position - a.position, c.position - a.position);
    EXPECT_GT(dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3;
    if (convex) {
      const Vec3 centre = (a.position + b.position + c.position) * (1.0f / 3);
      EXPECT_GT(dot(face, centre), 0) << "triangle " << t / 3 << " faces inwards";
    }
  }
}

class Mesh : public testing::TestWithParam<ShapeCase> {};

TEST_P(Mesh, FitsTheUnitCubeWithTrianglesWoundAlongOutwardNormals) {
  expectFitsCubeWoundOutwards(buildMesh(GetParam().shape), GetParam().convex);
}

// The renderer swaps in coarser spheres for small ones; they must be as closed and as outward.
TEST(Mesh, CoarseSpheresFitAndFaceOutwardsToo) {
  for (const auto& [segments, rings] : {std::pair{8, 5}, std::pair{12, 8}}) {
    SCOPED_TRACE(testing::Message() << segments << " x " << rings);
    const MeshData sphere = buildSphere(segments, rings);
    EXPECT_EQ(sphere.indices.size(), static_cast<std::size_t>(3 * 2 * segments * (rings - 1)));
    expectFitsCubeWoundOutwards(sphere, true);
  }
}

TEST(Mesh, PlaneFacesUpAndTorusRingsTheOriginInTheScreenPlane) {
  for (const MeshVertex& v : buildMesh(MeshShape::Plane).vertices)
    EXPECT_EQ(v.normal, (Vec3{0, 1, 0}));
  // The ring mark faces the camera (which looks along +Z): its hole is around the Z axis.
  for (const MeshVertex& v : buildMesh(MeshShape::Torus).vertices) {
    EXPECT_GT(std::hypot(v.position.x, v.position.y), 0.2f);
    EXPECT_LT(std::abs(v.position.z), 0.2f);
  }
}

// A planet's ring is a flat band with a hole wide enough for the planet, seen from above and
// below; a ridge is an outline facing the camera, its foot a straight line along the bottom.
TEST(Mesh, RingLiesFlatRoundItsHoleAndRidgeFacesTheCamera) {
  int up = 0, down = 0;
  for (const MeshVertex& v : buildMesh(MeshShape::Ring).vertices) {
    EXPECT_EQ(v.position.y, 0);
    const float r = std::hypot(v.position.x, v.position.z);
    EXPECT_GE(r, 0.3f - 1e-4f);
    EXPECT_LE(r, 0.5f + 1e-4f);
    (v.normal.y > 0 ? up : down) += 1;
  }
  EXPECT_EQ(up, down);
  float highest = -1;
  for (const MeshVertex& v : buildMesh(MeshShape::Ridge).vertices) {
    EXPECT_EQ(v.position.z, 0);
    EXPECT_LT(v.normal.z, 0) << "turned away from the camera";
    EXPECT_GT(v.normal.y, 0) << "in the dark of the ground's fill";
    highest = std::max(highest, v.position.y);
  }
  EXPECT_GT(highest, 0.3f) << "a ridge too low to show over the fog";
}

INSTANTIATE_TEST_SUITE_P(Shapes, Mesh, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt
