#include "engine/render/sky_pass.h"

#include <cmath>
#include <iostream>
#include <iterator>

#include "engine/render/shader_sources.h"

namespace bt {

namespace {
// Each kind of sky's program is built without clouds and with them, in the order of SkyKind.
static_assert(std::size(shaders::kSkyVariants) ==
              (static_cast<std::size_t>(SkyKind::Dusk) + 1) * 2);
}  // namespace

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::init(const ProgramCache& programs, std::string&) {
  static_assert(static_cast<std::size_t>(SkyKind::Dusk) + 1 == kKinds);
  programs_ = &programs;
  glGenVertexArrays(1, &vao_);
  return true;
}

SkyPass::Variant* SkyPass::variant(std::size_t kind, bool clouds, bool graded) {
  Variant& v = variants_[(kind * 2 + (clouds ? 1 : 0)) * 2 + (graded ? 1 : 0)];
  const bool built = v.built.ready("the sky cannot be drawn", [&](std::string& why) {
    const shaders::StageSources s = shaders::sourcesOf(
        shaders::Program::Sky, {.variant = kind * 2 + (clouds ? 1 : 0), .graded = graded});
    if (!v.program.build(s.vertex.c_str(), s.fragment.c_str(), *programs_, why)) return false;
    const ShaderProgram& p = v.program;
    v.inverse = p.uniform("uInverseViewProjection");
    v.top = p.uniform("uTop");
    v.bottom = p.uniform("uBottom");
    v.turn = p.uniform("uTurn");
    v.cloudEdge = p.uniform("uCloudEdge");
    v.cloudColour = p.uniform("uCloudColour");
    v.grade.find(p);
    p.use();
    glUniform1i(p.uniform("uNoise"), 2);
    return true;
  });
  return built ? &v : nullptr;
}

void SkyPass::draw(const Sky& sky, const Mat4& inverseViewProjection, GLuint noise,
                   const PictureGrade& grade) {
  const Variant* v =
      variant(static_cast<std::size_t>(sky.kind), noise && sky.cloudCover > 0, grade.on);
  if (!v) return;
  v->program.use();
  v->grade.set(grade);
  setUniform(v->inverse, inverseViewProjection);
  setUniformRgb(v->top, sky.top);
  setUniformRgb(v->bottom, sky.bottom);
  const float turn = sky.rotation * kDegToRad;
  glUniform2f(v->turn, std::cos(turn), std::sin(turn));
  glUniform1f(v->cloudEdge, 1 - sky.cloudCover);
  // White, a fifth of the way to the horizon's colour.
  glUniform3f(v->cloudColour, 0.8f + 0.2f * sky.bottom.r, 0.8f + 0.2f * sky.bottom.g,
              0.8f + 0.2f * sky.bottom.b);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, noise);
  glActiveTexture(GL_TEXTURE0);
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
