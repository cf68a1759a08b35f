#pragma once
#include "engine/render/gl.h"
#include "engine/render/mesh_data.h"

namespace bt {

// A mesh uploaded once: position at attribute 0, normal at attribute 1.
class GpuMesh {
 public:
  GpuMesh() = default;
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(GpuMesh&& other) noexcept { *this = std::move(other); }
  GpuMesh& operator=(GpuMesh&& other) noexcept;

  void draw() const;

 private:
  void release();
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei count_ = 0;
};

}  // namespace bt
