#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/drawing.h"
#include "engine/core/math.h"

namespace bt {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

// Triangles wound so that (b − a) × (c − a) points along the face's outward normal.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

// What a mesh takes up, to leave it out of a view it cannot reach: the box its vertices span and
// the ball about the box's middle that holds them all. Either bounds the mesh under any
// transform; the box is the tighter for a block, the ball for a sphere.
struct MeshBounds {
  Vec3 centre;
  Vec3 halfSize;
  float radius = 0;
};
MeshBounds boundsOf(const MeshData& mesh);

// The generated shapes, each fitting the unit cube around the origin: a box, the cross mark (two
// crossed bars in the XY plane), the ring mark (a torus in the XY plane), a plane facing +Y, a
// sphere, a cylinder and a cone standing along Y, the box with bevelled edges, a flat ring lying
// in the XZ plane and a ridge of peaks standing in the XY plane, facing -Z.
MeshData buildMesh(MeshShape shape);
// The sphere of `segments` around Y and `rings` from pole to pole; buildMesh's is 24 by 16.
MeshData buildSphere(int segments, int rings);

}  // namespace bt
