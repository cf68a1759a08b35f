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

  // samples 0: a sampled RGBA texture; more: a multisampled target of `format`, which must be the
  // format of whatever it is resolved into. False if GL refuses it.
  bool ensure(int width, int height, int samples, bool depth, GLenum format = GL_RGBA8);
  void bind() const;
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  GLuint framebuffer_ = 0, texture_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
  GLenum format_ = GL_RGBA8;
  bool hasDepth_ = false;
};

}  // namespace bt
