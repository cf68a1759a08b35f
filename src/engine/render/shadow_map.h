#pragma once
#include <vector>

#include "engine/render/frame_scene.h"
#include "engine/render/gl.h"

namespace bt {

// A depth texture the light's view is drawn into, compared in the lit pass. Resized only when
// the quality level changes its size, and redrawn only when a caster or the light's view moved:
// the board stands still for most of a match.
class ShadowMap {
 public:
  ~ShadowMap();
  // False when GL cannot make a map of that size.
  bool ensure(int size);
  // Whether the map already holds these casters seen through `lightViewProjection`.
  bool holds(const Mat4& lightViewProjection, const std::vector<DrawItem>& casters) const;
  // Binds the map as the target and clears it, for drawing what `holds` will then compare.
  void begin(const Mat4& lightViewProjection, const std::vector<DrawItem>& casters);
  // After the casters are drawn.
  void end();
  GLuint texture() const { return texture_; }
  int size() const { return size_; }

 private:
  struct Caster {
    MeshShape shape;
    Mat4 model;
  };
  void release();
  GLuint framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
  bool drawn_ = false;
  Mat4 drawnView_;
  std::vector<Caster> drawnCasters_;
};

}  // namespace bt
