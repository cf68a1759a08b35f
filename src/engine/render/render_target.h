#pragma once
#include "engine/render/gl.h"

namespace bt {

// An off-screen colour (+ depth) target: a texture to sample, or multisampled renderbuffers to
// resolve. Remade only when its size or sample count changes.
class RenderTarget {
 public:
  ~RenderTarget();
  RenderTarget() = default;
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // samples 0: a sampled texture; more: a multisampled target. False if GL refuses it.
  bool ensure(int width, int height, int samples, bool depth);
  void bind() const;
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  GLuint framebuffer_ = 0, texture_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
  bool hasDepth_ = false;
};

}  // namespace bt
