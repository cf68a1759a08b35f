#pragma once
#include <string>

#include "engine/core/components.h"
#include "engine/render/shader_program.h"

namespace bt {

// The sky behind everything: one full-screen triangle that looks the view direction up in a
// gradient or a starfield, so it costs the same at any camera angle.
class SkyPass {
 public:
  ~SkyPass();
  bool init(const ProgramCache& programs, std::string& whyNot);
  void draw(const Sky& sky, const Mat4& inverseViewProjection);

 private:
  ShaderProgram program_;
  GLuint vao_ = 0;
  GLint inverse_ = -1, top_ = -1, bottom_ = -1, stars_ = -1, turn_ = -1;
};

}  // namespace bt
