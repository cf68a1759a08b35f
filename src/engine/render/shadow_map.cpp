#include "engine/render/shadow_map.h"

#include <algorithm>

namespace bt {

ShadowMap::~ShadowMap() { release(); }

void ShadowMap::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
  drawn_ = false;
}

bool ShadowMap::ensure(int size) {
  if (size == size_) return true;
  release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // 16 bits resolve 2 mm over the light's 140 units of depth, and halve what a clear touches.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  setLinearClampSampling();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    release();
    return false;
  }
  size_ = size;
  return true;
}

bool ShadowMap::holds(const Mat4& lightViewProjection, const std::vector<DrawItem>& casters) const {
  return drawn_ && drawnView_.m == lightViewProjection.m &&
         std::equal(casters.begin(), casters.end(), drawnCasters_.begin(), drawnCasters_.end(),
                    [](const DrawItem& now, const Caster& then) {
                      return now.renderer->shape == then.shape && now.model.m == then.model.m;
                    });
}

void ShadowMap::begin(const Mat4& lightViewProjection, const std::vector<DrawItem>& casters) {
  drawn_ = true;
  drawnView_ = lightViewProjection;
  drawnCasters_.clear();
  for (const DrawItem& c : casters) drawnCasters_.push_back({c.renderer->shape, c.model});
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // Whatever the frame before left: a new context starts with the depth test off, and a map
  // drawn without it keeps no shadow at all, and is kept as long as nothing moves.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The ring of texels along the edge stays clear, so a look-up off the map, which clamps to the
  // edge, finds the light reaching there.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, size_ - 2, size_ - 2);
}

void ShadowMap::end() { glDisable(GL_SCISSOR_TEST); }

}  // namespace bt
