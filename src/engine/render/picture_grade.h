#pragma once
#include "engine/core/math.h"
#include "engine/render/shader_program.h"

namespace bt {

// Whether the passes that write the world's picture grade it as they draw (post-processing on),
// and the picture's size, which places the darker corners.
struct PictureGrade {
  bool on = false;
  Vec2 texel{1, 1};  // one over the picture's size in pixels
  // How much of its own glow a surface adds to itself: where the glow pass does not run.
  float ownGlow = 0;
};

// A program's grade uniforms, in the programs whose recipe grades them (shaders::Grading).
class GradeUniforms {
 public:
  void find(const ShaderProgram& program) {
    on_ = program.uniform("uGrade");
    texel_ = program.uniform("uGradeTexel");
    ownGlow_ = program.uniform("uOwnGlow");
  }
  // For the program in use.
  void set(const PictureGrade& grade) const {
    glUniform1i(on_, grade.on ? 1 : 0);
    glUniform2f(texel_, grade.texel.x, grade.texel.y);
    glUniform1f(ownGlow_, grade.ownGlow);
  }

 private:
  GLint on_ = -1, texel_ = -1, ownGlow_ = -1;
};

}  // namespace bt
