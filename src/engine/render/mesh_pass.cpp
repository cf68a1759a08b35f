#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "engine/render/shader_sources.h"

namespace bt {

namespace {

struct SphereDetail {
  float maxRadiusPixels;
  int segments, rings;
};
// Small spheres (flowers, far leaves) get fewer triangles: a software rasteriser pays for every
// triangle however few pixels it covers. Their outline strays by r · (1 − cos(π / segments)),
// under ¾ pixel up to these radii; bigger spheres get buildMesh's 24 segments.
constexpr SphereDetail kSphereDetails[] = {{10, 8, 5}, {22, 12, 8}};

// How each surface uses the grain picture (see SurfacePicture): how often it repeats a world
// unit, how strongly each kind of noise lightens and darkens the colour, how much it roughens
// the normal, the rings of wood and the glints of snow, ice and metal.
struct SurfaceLook {
  float repeats = 0, blotches = 0, speckle = 0, fibres = 0, cells = 0, bump = 0, rings = 0,
        glints = 0;
};
// In the order of Surface; Plain is never looked up.
constexpr SurfaceLook kSurfaceLooks[] = {
    {},
    {.repeats = 0.35f, .blotches = 0.25f, .speckle = 0.1f, .fibres = 0.55f, .rings = 0.07f},
    {.repeats = 0.4f, .blotches = 0.35f, .speckle = 0.25f, .cells = 0.3f, .bump = 0.35f},
    {.repeats = 0.3f, .blotches = 0.3f, .speckle = 0.35f, .fibres = 0.2f, .bump = 0.25f},
    {.repeats = 0.3f,
     .blotches = 0.15f,
     .fibres = 0.2f,
     .cells = 0.12f,
     .bump = 0.15f,
     .glints = 0.3f},
    {.repeats = 0.6f,
     .blotches = 0.12f,
     .speckle = 0.08f,
     .fibres = 0.3f,
     .bump = 0.1f,
     .glints = 0.35f},
    {.repeats = 0.5f, .blotches = 0.4f, .speckle = 0.22f, .cells = 0.1f, .bump = 0.2f},
    {.repeats = 0.35f, .blotches = 0.22f, .speckle = 0.16f, .fibres = 0.1f, .bump = 0.18f},
    {.repeats = 0.25f,
     .blotches = 0.22f,
     .speckle = 0.1f,
     .cells = 0.06f,
     .bump = 0.6f,
     .glints = 0.8f},
    {.repeats = 0.2f, .blotches = 0.3f, .speckle = 0.12f, .cells = -0.3f, .bump = 0.22f},
};
static_assert(std::size(kSurfaceLooks) == static_cast<std::size_t>(Surface::Regolith) + 1);

// Inverse transpose of the model's 3 × 3 part, so normals stay normal under uneven scales. That
// is the cofactor matrix over the determinant; the cyclic indices give the cofactors' signs.
std::array<float, 9> normalMatrix(const Mat4& m) {
  const auto at = [&](int row, int col) {
    return m.m[static_cast<std::size_t>(col % 3)][static_cast<std::size_t>(row % 3)];
  };
  float cof[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      cof[r][c] = at(r + 1, c + 1) * at(r + 2, c + 2) - at(r + 1, c + 2) * at(r + 2, c + 1);
  const float det = at(0, 0) * cof[0][0] + at(0, 1) * cof[0][1] + at(0, 2) * cof[0][2];
  const float k = det != 0 ? 1.0f / det : 0.0f;
  std::array<float, 9> out{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[static_cast<std::size_t>(c * 3 + r)] = cof[r][c] * k;
  return out;
}

}  // namespace

bool MeshPass::init(const ProgramCache& programs, std::string& whyNot) {
  for (std::size_t k = 0; k < meshes_.size(); ++k)
    meshes_[k] = GpuMesh(buildMesh(static_cast<MeshShape>(k)));
  static_assert(std::size(kSphereDetails) == std::tuple_size_v<decltype(coarseSpheres_)>);
  for (std::size_t k = 0; k < coarseSpheres_.size(); ++k)
    coarseSpheres_[k] = GpuMesh(buildSphere(kSphereDetails[k].segments, kSphereDetails[k].rings));
  if (!lit_.build(shaders::kLitVertex, shaders::withGrading(shaders::kLitFragment).c_str(),
                  programs, whyNot))
    return false;
  if (!depth_.build(shaders::kDepthVertex, shaders::kDepthFragment, programs, whyNot)) return false;
  u_ = {lit_.uniform("uModel"),
        lit_.uniform("uNormalMatrix"),
        lit_.uniform("uViewProjection"),
        lit_.uniform("uShadowMatrix"),
        lit_.uniform("uColor"),
        lit_.uniform("uEmission"),
        lit_.uniform("uShininess"),
        lit_.uniform("uUnlit"),
        lit_.uniform("uLightDirection"),
        lit_.uniform("uLightColor"),
        lit_.uniform("uAmbient"),
        lit_.uniform("uEye"),
        lit_.uniform("uFogColor"),
        lit_.uniform("uFogDensity"),
        lit_.uniform("uShadowMap"),
        lit_.uniform("uShadows"),
        lit_.uniform("uShadowNormalOffset"),
        lit_.uniform("uSurfaceMap"),
        lit_.uniform("uSurfaced"),
        lit_.uniform("uDetail"),
        lit_.uniform("uGrainRepeats"),
        lit_.uniform("uGrain"),
        lit_.uniform("uRelief")};
  grade_.find(lit_);
  depthModel_ = depth_.uniform("uLightModel");
  surfaceMap_.build();
  return true;
}

const GpuMesh& MeshPass::meshFor(const DrawItem& item, const Mat4& vp, float pixelsPerUnit) const {
  const GpuMesh& full = meshes_[static_cast<std::size_t>(item.renderer->shape)];
  if (item.renderer->shape != MeshShape::Sphere) return full;
  const Mat4& m = item.model;
  const float w =
      vp.m[0][3] * m.m[3][0] + vp.m[1][3] * m.m[3][1] + vp.m[2][3] * m.m[3][2] + vp.m[3][3];
  if (w <= 0) return full;
  float radius = 0;
  for (std::size_t c = 0; c < 3; ++c)
    radius = std::max(radius, 0.5f * length(Vec3{m.m[c][0], m.m[c][1], m.m[c][2]}));
  const float pixels = radius * pixelsPerUnit / w;
  for (std::size_t k = 0; k < coarseSpheres_.size(); ++k)
    if (pixels <= kSphereDetails[k].maxRadiusPixels) return coarseSpheres_[k];
  return full;
}

void MeshPass::drawLit(const std::vector<DrawItem>& items, const LitFrame& f) {
  if (items.empty()) return;
  lit_.use();
  setUniform(u_.viewProjection, f.viewProjection);
  setUniform(u_.shadowMatrix, f.shadowMatrix);
  setUniform(u_.lightDirection, f.lightDirection);
  setUniformRgb(u_.lightColor, f.lightColor);
  setUniformRgb(u_.ambient, f.ambient);
  setUniform(u_.eye, f.eye);
  setUniformRgb(u_.fogColor, f.fogColor);
  glUniform1f(u_.fogDensity, f.fogDensity);
  glUniform1i(u_.shadows, f.shadowMap ? 1 : 0);
  grade_.set(f.grade);
  glUniform1f(u_.shadowNormalOffset, f.shadowNormalOffset);
  glUniform1i(u_.shadowMap, 1);
  glUniform1i(u_.surfaceMap, 2);
  glUniform1i(u_.detail, f.surfaceRelief ? 1 : 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, f.shadowMap);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, surfaceMap_.texture());
  glActiveTexture(GL_TEXTURE0);
  Surface current = Surface::Plain;
  glUniform1i(u_.surfaced, 0);
  for (const DrawItem& item : items) {
    const Material& m = item.renderer->material;
    setUniform(u_.model, item.model);
    const auto n = normalMatrix(item.model);
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, n.data());
    setUniform(u_.color, m.color);
    glUniform1f(u_.emission, m.emission);
    glUniform1f(u_.shininess, m.shininess > 1 ? m.shininess : 1.0f);
    glUniform1i(u_.unlit, m.unlit ? 1 : 0);
    if (m.surface != current) {
      current = m.surface;
      const SurfaceLook& look = kSurfaceLooks[static_cast<std::size_t>(current)];
      glUniform1i(u_.surfaced, current != Surface::Plain ? 1 : 0);
      glUniform1f(u_.grainRepeats, look.repeats);
      glUniform3f(u_.grain, look.blotches, look.speckle, look.fibres);
      glUniform4f(u_.relief, look.cells, look.bump, look.rings, look.glints);
    }
    meshFor(item, f.viewProjection, f.pixelsPerUnit).draw();
  }
}

void MeshPass::drawDepth(const std::vector<DrawItem>& items, const Mat4& lightViewProjection,
                         float texelsPerUnit) {
  depth_.use();
  for (const DrawItem& item : items) {
    setUniform(depthModel_, lightViewProjection * item.model);
    meshFor(item, lightViewProjection, texelsPerUnit).draw();
  }
}

}  // namespace bt
