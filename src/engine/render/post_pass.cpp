#include "engine/render/post_pass.h"

#include <algorithm>

#include "engine/render/shader_sources.h"

namespace bt {

namespace {
constexpr int kGlowDivisor = 4;  // the glow is soft, so a quarter of the resolution is plenty
}  // namespace

PostPass::~PostPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostPass::init(const ProgramCache& programs, std::string& whyNot) {
  if (!glow_.build(shaders::kScreenVertex, shaders::kGlowFragment, programs, whyNot)) return false;
  if (!composite_.build(shaders::kScreenVertex, shaders::kCompositeFragment, programs, whyNot))
    return false;
  glowTexel_ = glow_.uniform("uTexel");
  for (const ShaderProgram* p : {&glow_, &composite_}) {
    p->use();
    glUniform1i(p->uniform("uImage"), 0);
  }
  composite_.use();
  glUniform1i(composite_.uniform("uBloom"), 1);
  glGenVertexArrays(1, &vao_);
  return true;
}

void PostPass::pass(const ShaderProgram& program, GLuint source) {
  program.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

bool PostPass::apply(const RenderTarget& scene, int width, int height) {
  const int gw = std::max(1, width / kGlowDivisor), gh = std::max(1, height / kGlowDivisor);
  if (!glowTarget_.ensure(gw, gh, 0, false)) return false;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(vao_);
  glowTarget_.bind();
  glow_.use();
  glUniform2f(glowTexel_, 1.0f / static_cast<float>(gw), 1.0f / static_cast<float>(gh));
  pass(glow_, scene.texture());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glowTarget_.texture());
  pass(composite_, scene.texture());
  glEnable(GL_DEPTH_TEST);
  return true;
}

}  // namespace bt
