/*
 * Draws the glow and the final copy as single full-screen triangles, building each program when a
 * frame first needs it. The glow takes two steps: the bright parts of a picture go into one small
 * target, and a second program reads that one and writes glowTarget_. From there it is either
 * added to the screen by glowOverScreen, or sampled by finish while it copies an off-screen
 * picture. finish only reads glowTarget_, so glowFrom has to succeed before finish is called with
 * `glow` set.
 */
#include "engine/render/post_pass.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <tuple>

#include "engine/render/shader_sources.h"

namespace bt {

namespace {
constexpr int kGlowDivisor = 4;  // the glow is soft, so a quarter of the resolution is plenty
// The finishing program's variant: in the order of EdgeSmoothing, each without the glow and
// with it.
constexpr std::size_t finishKind(EdgeSmoothing smoothing, bool glow) {
  // Smoothing value 1 with the glow gives 1 * 2 + 1 = 3, "SMOOTH GLOW" in kFinishVariants;
  // reordering that list or the enum breaks the match.
  return static_cast<std::size_t>(smoothing) * 2 + (glow ? 1 : 0);
}
}  // namespace

PostPass::~PostPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostPass::init(const ProgramCache& programs, bool fullPrecision, std::string&) {
  // Kept for the later builds, so the cache must outlive this pass.
  programs_ = &programs;
  fullPrecision_ = fullPrecision;
  glGenVertexArrays(1, &vao_);
  return true;
}

bool PostPass::buildFinish(std::size_t kind, std::string& whyNot) {
  static_assert(std::size(shaders::kFinishVariants) == std::tuple_size_v<decltype(finishes_)>);
  Finish& finish = finishes_[kind];
  const shaders::StageSources s = shaders::sourcesOf(
      shaders::Program::Finish, {.variant = kind, .fullPrecision = fullPrecision_});
  if (!finish.program.build(s.vertex.c_str(), s.fragment.c_str(), *programs_, whyNot)) return false;
  finish.texel = finish.program.uniform("uTexel");
  // glUniform1i writes to the program in use, and the program keeps the value, so the texture
  // units are set just once.
  finish.program.use();
  glUniform1i(finish.program.uniform("uImage"), 0);
  glUniform1i(finish.program.uniform("uGlow"), 1);
  return true;
}

bool PostPass::buildGlow(std::string& whyNot) {
  const auto build = [&](ShaderProgram& p, shaders::Program program) {
    const shaders::StageSources s = shaders::sourcesOf(program, {.fullPrecision = fullPrecision_});
    return p.build(s.vertex.c_str(), s.fragment.c_str(), *programs_, whyNot);
  };
  // Stops at the first failure, leaving that program's message in `whyNot`.
  if (!build(bright_, shaders::Program::Bright) || !build(glow_, shaders::Program::Glow) ||
      !build(glowAdd_, shaders::Program::GlowAdd))
    return false;
  glowTexel_ = glow_.uniform("uTexel");
  brightGrade_.find(bright_);
  glowGrade_.find(glow_);
  for (const ShaderProgram* p : {&bright_, &glow_, &glowAdd_}) {
    p->use();
    glUniform1i(p->uniform("uImage"), 0);
  }
  return true;
}

bool PostPass::glowReady() {
  return glowBuilt_.ready("the glow cannot be drawn",
                          [this](std::string& why) { return programs_ && buildGlow(why); });
}

// Leaves unit 0 active for the callers' glBindTexture; binding the framebuffer is left to them.
void PostPass::begin() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
}

// Restores the depth test but neither culling nor blending.
void PostPass::end() {
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_DEPTH_TEST);
}

bool PostPass::glowFrom(GLuint picture, int width, int height) {
  if (!glowReady()) return false;
  // 1920x1080 gives 480x270; a width of 3 divides to 0 and is raised to 1, which keeps the texel
  // division below finite.
  const int gw = std::max(1, width / kGlowDivisor), gh = std::max(1, height / kGlowDivisor);
  if (!brightTarget_.ensure(gw, gh, 0, false) || !glowTarget_.ensure(gw, gh, 0, false))
    return false;
  const Vec2 texel{1.0f / static_cast<float>(gw), 1.0f / static_cast<float>(gh)};
  begin();
  brightTarget_.bind();
  bright_.use();
  brightGrade_.set({true, texel});
  glBindTexture(GL_TEXTURE_2D, picture);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glowTarget_.bind();
  glow_.use();
  glUniform2f(glowTexel_, texel.x, texel.y);
  glowGrade_.set({true, texel});
  // Two targets are needed because GL leaves sampling the texture being drawn into undefined.
  glBindTexture(GL_TEXTURE_2D, brightTarget_.texture());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  end();
  return true;
}

bool PostPass::glowOverScreen(int width, int height) {
  if (!glowReady()) return false;
  // The screen shrunk to the glow's size first, so the glow reads a small picture and nothing
  // copies the whole screen.
  const int gw = std::max(1, width / kGlowDivisor), gh = std::max(1, height / kGlowDivisor);
  if (!reduced_.ensure(gw, gh, 0, false)) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, reduced_.framebuffer());
  glBlitFramebuffer(0, 0, width, height, 0, 0, gw, gh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Takes the full size because glowFrom divides it itself: passing 480 for a 1920 screen would
  // give a glow 120 wide.
  if (!glowFrom(reduced_.texture(), width, height)) return false;
  begin();
  glViewport(0, 0, width, height);
  // Must follow begin(), which turns blending off; one plus one adds the glow to the pixels
  // already there.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glowAdd_.use();
  glBindTexture(GL_TEXTURE_2D, glowTarget_.texture());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_BLEND);
  end();
  return true;
}

void PostPass::finish(const RenderTarget& picture, int width, int height, EdgeSmoothing smoothing,
                      bool glow) {
  const std::size_t kind = finishKind(smoothing, glow);
  const auto build = [this, kind](std::string& why) { return programs_ && buildFinish(kind, why); };
  // The plain copy also serves when the program cannot be built, so the picture still reaches the
  // screen, without smoothing or glow.
  if ((smoothing == EdgeSmoothing::None && !glow && !stretchByDrawing_) ||
      !finishBuilt_[kind].ready("the finish cannot be drawn", build)) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool stretched = picture.width() != width || picture.height() != height;
    glBlitFramebuffer(0, 0, picture.width(), picture.height(), 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT, stretched ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  begin();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  const Finish& f = finishes_[kind];
  f.program.use();
  glUniform2f(f.texel, 1.0f / static_cast<float>(picture.width()),
              1.0f / static_cast<float>(picture.height()));
  if (glow) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glowTarget_.texture());
    // Back to unit 0, or the picture would replace the glow on unit 1.
    glActiveTexture(GL_TEXTURE0);
  }
  glBindTexture(GL_TEXTURE_2D, picture.texture());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  end();
}

}  // namespace bt
