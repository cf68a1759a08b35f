#include "engine/render/particle_pass.h"

#include <iterator>
#include <tuple>

#include "engine/anim/particles.h"
#include "engine/render/shader_sources.h"

namespace bt {

namespace {
constexpr int kFloatsPerParticle = 12;  // centre, size, colour, streak, spin
constexpr float kTumble = 7;            // radians a second that a chunk turns

// The blended ones first, so that the glow of the additive ones shines through smoke and debris.
struct Batch {
  bool additive;
  ParticleLook look;
};
constexpr Batch kBatches[] = {{false, ParticleLook::Glow},
                              {false, ParticleLook::Chunk},
                              {true, ParticleLook::Chunk},
                              {true, ParticleLook::Glow}};

// The corners a particle is drawn with, in its own square from -0.5 to 0.5: the whole square, as
// two triangles, for a chunk, and for a glow the octagon around the circle its light fills. Its
// light is under half a step of a colour channel beyond 0.9 of its radius, so the octagon stops
// there, and the pixels beyond, a third of the square's, are never shaded at all.
constexpr GLint kQuadCorners = 6, kOctagonCorners = 8;
constexpr float kApothem = 0.45f;
constexpr float kHalfSide = kApothem * 0.41421356f;  // tan(pi / 8)
constexpr float kCorners[] = {-0.5f,     -0.5f,     0.5f,      -0.5f,      0.5f,       0.5f,
                              -0.5f,     -0.5f,     0.5f,      0.5f,       -0.5f,      0.5f,
                              kApothem,  kHalfSide, kHalfSide, kApothem,   -kHalfSide, kApothem,
                              -kApothem, kHalfSide, -kApothem, -kHalfSide, -kHalfSide, -kApothem,
                              kHalfSide, -kApothem, kApothem,  -kHalfSide};
static_assert(std::size(kCorners) == 2 * (kQuadCorners + kOctagonCorners));
}  // namespace

ParticlePass::~ParticlePass() {
  if (!vao_) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &corners_);
  glDeleteBuffers(1, &instances_);
}

bool ParticlePass::init(const ProgramCache& programs, bool fullPrecision, std::string& whyNot) {
  // In the order of ParticleLook.
  static_assert(std::size(shaders::kParticleVariants) == std::tuple_size_v<decltype(looks_)>);
  for (std::size_t k = 0; k < looks_.size(); ++k) {
    LookProgram& look = looks_[k];
    const shaders::StageSources s = shaders::sourcesOf(
        shaders::Program::Particle, {.variant = k, .fullPrecision = fullPrecision});
    if (!look.program.build(s.vertex.c_str(), s.fragment.c_str(), programs, whyNot)) return false;
    look.viewProjection = look.program.uniform("uViewProjection");
    look.right = look.program.uniform("uRight");
    look.up = look.program.uniform("uUp");
    look.over = look.program.uniform("uOver");
    look.grade.find(look.program);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &corners_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  constexpr GLsizei kStride = kFloatsPerParticle * sizeof(float);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(16));
  glVertexAttribDivisor(2, 1);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(32));
  glVertexAttribDivisor(3, 1);
  glBindVertexArray(0);
  return true;
}

void ParticlePass::fill(const FrameScene& scene, bool additive, ParticleLook look) {
  staging_.clear();
  for (const ParticleEmitter* e : scene.emitters) {
    if (e->additive != additive || e->emission.look != look) continue;
    const float stretch = e->emission.stretch;
    for (const Particle& p : e->particles) {
      const Vec3 streak = p.velocity * stretch;
      staging_.insert(staging_.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r,
                                       p.color.g, p.color.b, p.color.a, streak.x, streak.y,
                                       streak.z, p.spin + p.age * kTumble});
    }
  }
}

void ParticlePass::draw(const FrameScene& scene, const Mat4& viewProjection, Vec3 right, Vec3 up,
                        const PictureGrade& grade) {
  if (scene.emitters.empty()) return;
  for (LookProgram& look : looks_) {
    look.program.use();
    setUniform(look.viewProjection, viewProjection);
    setUniform(look.right, right);
    setUniform(look.up, up);
    look.grade.set(grade);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // A billboard has no back: its winding on screen says nothing about which way it faces.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (const Batch& batch : kBatches) {
    fill(scene, batch.additive, batch.look);
    if (staging_.empty()) continue;
    const auto bytes = static_cast<GLsizeiptr>(staging_.size() * sizeof(float));
    if (bytes > capacity_) {
      capacity_ = bytes * 2;
      glBufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging_.data());
    const LookProgram& look = looks_[static_cast<std::size_t>(batch.look)];
    look.program.use();
    glUniform1f(look.over, batch.additive ? 0.0f : 1.0f);
    glBlendFunc(GL_ONE, batch.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    const auto count = static_cast<GLsizei>(staging_.size() / kFloatsPerParticle);
    if (batch.look == ParticleLook::Chunk)
      glDrawArraysInstanced(GL_TRIANGLES, 0, kQuadCorners, count);
    else
      glDrawArraysInstanced(GL_TRIANGLE_FAN, kQuadCorners, kOctagonCorners, count);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace bt
