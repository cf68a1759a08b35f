#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/anim/particles.h"
#include "engine/render/frame_scene.h"
#include "engine/render/picture_grade.h"
#include "engine/render/shader_program.h"

namespace bt {

// Every live particle as a camera-facing quad (a glow as the octagon its light fills), one
// instanced draw for each look of the additive effects and of the blended ones. The instance buffer
// only grows, so steady effects reuse it.
class ParticlePass {
 public:
  ~ParticlePass();
  // `fullPrecision` builds the programs at full precision (see shaders::ProgramRecipe).
  bool init(const ProgramCache& programs, bool fullPrecision, std::string& whyNot);
  void draw(const FrameScene& scene, const Mat4& viewProjection, Vec3 right, Vec3 up,
            const PictureGrade& grade);

 private:
  void fill(const FrameScene& scene, bool additive, ParticleLook look);

  // One for each ParticleLook.
  struct LookProgram {
    ShaderProgram program;
    GLint viewProjection = -1, right = -1, up = -1, over = -1;
    GradeUniforms grade;
  };
  std::array<LookProgram, 2> looks_;
  GLuint vao_ = 0, corners_ = 0, instances_ = 0;
  GLsizeiptr capacity_ = 0;  // bytes of the instance buffer
  std::vector<float> staging_;
};

}  // namespace bt
