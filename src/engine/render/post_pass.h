#pragma once
#include <string>

#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"

namespace bt {

// Bloom, colour grading and vignette over the finished 3D image, written to the screen.
class PostPass {
 public:
  ~PostPass();
  bool init(const ProgramCache& programs, std::string& whyNot);
  // Reads `scene` and writes the graded picture into the default framebuffer of that size.
  bool apply(const RenderTarget& scene, int width, int height);

 private:
  void pass(const ShaderProgram& program, GLuint source);

  ShaderProgram glow_, composite_;
  RenderTarget glowTarget_;
  GLuint vao_ = 0;
  GLint glowTexel_ = -1;
};

}  // namespace bt
