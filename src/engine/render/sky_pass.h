#pragma once
#include <array>
#include <string>

#include "engine/core/drawing.h"
#include "engine/render/built_once.h"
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
  // One kind of sky, with or without clouds, graded or not, built the first time a scene shows
  // it. A level that does not grade its picture gets a sky without the grade's maths: a software
  // GL would run it under every pixel though a uniform switched it off.
  struct Variant {
    BuiltOnce built;
    ShaderProgram program;
    GLint inverse = -1, top = -1, bottom = -1, turn = -1, cloudEdge = -1, cloudColour = -1;
    GradeUniforms grade;
  };
  static constexpr std::size_t kKinds = 3;  // one for each SkyKind
  Variant* variant(std::size_t kind, bool clouds, bool graded);

  const ProgramCache* programs_ = nullptr;
  std::array<Variant, kKinds * 2 * 2> variants_;
  GLuint vao_ = 0;
};

}  // namespace bt
