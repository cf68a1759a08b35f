/*
 * Builds an off-screen framebuffer on demand and keeps it until a request differs. ensure() either
 * accepts what exists or releases it all and starts again, recording the new description only once
 * GL reports the framebuffer complete. Call bind() after it, since a rebuild leaves framebuffer 0
 * bound while an early return leaves the binding alone.
 */
#include "engine/render/render_target.h"

namespace bt {

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second release harmless and force the next ensure() to rebuild.
  framebuffer_ = texture_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
  samples_ = -1;
}

bool RenderTarget::ensure(int width, int height, int samples, bool depth, GLenum format) {
  // The format counts only when multisampled, as the texture is GL_RGBA8 regardless: at 0 samples,
  // asking for another format keeps the same texture.
  if (framebuffer_ && width == width_ && height == height_ && samples == samples_ &&
      depth == hasDepth_ && (samples == 0 || format == format_))
    return true;
  release();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (samples > 0) {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  } else {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // This storage is immutable, so a new size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    setLinearClampSampling();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  if (depth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // With 0 samples this allocates plain storage, matching the texture; differing sample counts
    // would leave the framebuffer incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    release();
    return false;
  }
  width_ = width;
  height_ = height;
  samples_ = samples;
  format_ = format;
  hasDepth_ = depth;
  return true;
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

}  // namespace bt
