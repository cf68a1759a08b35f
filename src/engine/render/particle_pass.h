#pragma once
#include <string>
#include <vector>

#include "engine/anim/particles.h"
#include "engine/render/frame_scene.h"
#include "engine/render/picture_grade.h"
#include "engine/render/shader_program.h"

namespace bt {

// Every live particle as a camera-facing quad, one instanced draw for the additive effects and
// one for the blended ones. The instance buffer only grows, so steady effects reuse it.
class ParticlePass {
 public:
  ~ParticlePass();
  bool init(const ProgramCache& programs, std::string& whyNot);
  void draw(const FrameScene& scene, const Mat4& viewProjection, Vec3 right, Vec3 up,
            const PictureGrade& grade);

 private:
  void fill(const FrameScene& scene, bool additive, ParticleLook look);

  ShaderProgram program_;
  GLuint vao_ = 0, corners_ = 0, instances_ = 0;
  GLsizeiptr capacity_ = 0;  // bytes of the instance buffer
  std::vector<float> staging_;
  GLint viewProjection_ = -1, right_ = -1, up_ = -1, look_ = -1, over_ = -1;
  GradeUniforms grade_;
};

}  // namespace bt
