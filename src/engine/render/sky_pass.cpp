#include "engine/render/sky_pass.h"

#include "engine/render/shader_sources.h"

namespace bt {

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::init(const ProgramCache& programs, std::string& whyNot) {
  if (!program_.build(shaders::kSkyVertex, shaders::kSkyFragment, programs, whyNot)) return false;
  glGenVertexArrays(1, &vao_);
  inverse_ = program_.uniform("uInverseViewProjection");
  top_ = program_.uniform("uTop");
  bottom_ = program_.uniform("uBottom");
  stars_ = program_.uniform("uStars");
  turn_ = program_.uniform("uTurn");
  return true;
}

void SkyPass::draw(const Sky& sky, const Mat4& inverseViewProjection) {
  program_.use();
  setUniform(inverse_, inverseViewProjection);
  setUniformRgb(top_, sky.top);
  setUniformRgb(bottom_, sky.bottom);
  glUniform1i(stars_, sky.texture == "stars" ? 1 : 0);
  glUniform1f(turn_, sky.rotation * kDegToRad);
  // The full-screen triangle faces whichever way the camera's winding makes it. It lies on the
  // far plane, so the depth test (less or equal) keeps it behind what is already drawn.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace bt
