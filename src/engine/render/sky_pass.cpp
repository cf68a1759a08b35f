#include "engine/render/sky_pass.h"

#include <iterator>
#include <string_view>

#include "engine/render/shader_sources.h"

namespace bt {

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::init(const ProgramCache& programs, std::string& whyNot) {
  if (!program_.build(shaders::kSkyVertex, shaders::withGrading(shaders::kSkyFragment).c_str(),
                      programs, whyNot))
    return false;
  glGenVertexArrays(1, &vao_);
  inverse_ = program_.uniform("uInverseViewProjection");
  top_ = program_.uniform("uTop");
  bottom_ = program_.uniform("uBottom");
  kind_ = program_.uniform("uKind");
  turn_ = program_.uniform("uTurn");
  clouds_ = program_.uniform("uClouds");
  grade_.find(program_);
  program_.use();
  glUniform1i(program_.uniform("uNoise"), 2);
  return true;
}

namespace {
// The named skies besides the plain gradient, by their uKind.
constexpr std::string_view kNamedSkies[] = {"stars", "dusk"};
int kindOf(const std::string& name) {
  for (std::size_t k = 0; k < std::size(kNamedSkies); ++k)
    if (name == kNamedSkies[k]) return static_cast<int>(k) + 1;
  return 0;
}
}  // namespace

void SkyPass::draw(const Sky& sky, const Mat4& inverseViewProjection, GLuint noise,
                   const PictureGrade& grade) {
  program_.use();
  grade_.set(grade);
  setUniform(inverse_, inverseViewProjection);
  setUniformRgb(top_, sky.top);
  setUniformRgb(bottom_, sky.bottom);
  glUniform1i(kind_, kindOf(sky.texture));
  glUniform1f(turn_, sky.rotation * kDegToRad);
  glUniform1f(clouds_, noise ? sky.cloudCover : 0.0f);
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
