#pragma once
#include <string>

#include "engine/core/components.h"
#include "engine/render/picture_grade.h"
#include "engine/render/shader_program.h"

namespace bt {

// The sky behind everything: one full-screen triangle that looks the view direction up in a
// gradient with clouds, a starfield or a dusk with its moon, so it costs the same at any camera
// angle.
class SkyPass {
 public:
  ~SkyPass();
  bool init(const ProgramCache& programs, std::string& whyNot);
  // `noise` is the surfaces' grain picture, which the clouds, the nebula and the moon take too.
  void draw(const Sky& sky, const Mat4& inverseViewProjection, GLuint noise,
            const PictureGrade& grade);

 private:
  ShaderProgram program_;
  GLuint vao_ = 0;
  GLint inverse_ = -1, top_ = -1, bottom_ = -1, kind_ = -1, turn_ = -1, clouds_ = -1;
  GradeUniforms grade_;
};

}  // namespace bt
