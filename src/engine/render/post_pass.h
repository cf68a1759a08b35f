#pragma once
#include <string>

#include "engine/render/picture_grade.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"

namespace bt {

// What follows the world's drawing: the glow of its brightest parts and, for a picture drawn off
// the screen, the copy onto it, stretched and smoothed as asked. The grade is drawn by the world's
// own passes (PictureGrade), so no pass here copies the screen only to grade it.
class PostPass {
 public:
  ~PostPass();
  bool init(const ProgramCache& programs, std::string& whyNot);
  // The glow of `picture` (a texture of any size), for a screen of that size; false if it has no
  // target.
  bool glowFrom(GLuint picture, int width, int height);
  // The glow of what the default framebuffer holds, added to it.
  bool glowOverScreen(int width, int height);
  // `picture` onto the default framebuffer of that size, with the glow just made if `glow`, and
  // its edges smoothed if `smooth`; with neither, a copy that stretches it.
  void finish(const RenderTarget& picture, int width, int height, bool smooth, bool glow);

 private:
  void begin();
  void end();

  // Onto the screen as it is, and smoothed.
  struct Finish {
    ShaderProgram program;
    GLint texel = -1, glowWeight = -1;
  };
  bool build(Finish& finish, const std::string& source, const ProgramCache& programs,
             std::string& whyNot);

  ShaderProgram glow_, glowAdd_;
  Finish plain_, smooth_;
  RenderTarget reduced_, glowTarget_;  // the screen at the glow's size, and the glow
  GLuint vao_ = 0;
  GLint glowTexel_ = -1;
  GradeUniforms glowGrade_;
};

}  // namespace bt
