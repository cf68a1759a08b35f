/*
 * Copies a mesh into GL buffers once and draws it from there. The vertex array records the
 * attribute layout and the index buffer, so a draw only has to bind it. One object owns the three
 * GL names at a time: a move hands them over and leaves the source empty.
 */
#include "engine/render/gpu_mesh.h"

#include <cstddef>
#include <utility>

namespace bt {

GpuMesh::GpuMesh(const MeshData& data) : count_(static_cast<GLsizei>(data.indices.size())) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The index buffer's binding is stored in the vertex array, so that must be bound already.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  // Unbound so that a later index buffer binding cannot change this mesh.
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() { release(); }

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
  if (this == &other) return *this;
  release();
  vao_ = std::exchange(other.vao_, 0);
  vbo_ = std::exchange(other.vbo_, 0);
  ibo_ = std::exchange(other.ibo_, 0);
  count_ = std::exchange(other.count_, 0);
  return *this;
}

void GpuMesh::release() {
  // An empty or moved-from mesh owns nothing and makes no GL call.
  if (!vao_) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  vao_ = vbo_ = ibo_ = 0;
}

void GpuMesh::draw() const {
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace bt
