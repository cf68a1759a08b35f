/*
 * Draws the scene's items in two ways: lit into the picture, and depth only from the light's side.
 * Setup makes the meshes, their bounds and the grain texture, but no shader program: each program
 * is built when a draw first asks for it, through the cache pointer that setup stored, so init has
 * to run before either draw. For each item the lit draw picks a look from its material, a program
 * from look and grade, and a mesh from its size on screen. Framebuffer, viewport, blending and
 * depth state are left as the caller set them.
 */
#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <type_traits>

#include "engine/render/shader_sources.h"

namespace bt {

namespace {

// meshFor takes the first entry whose maxRadiusPixels is large enough, so the entries must stand
// in rising order of radius.
struct SphereDetail {
  float maxRadiusPixels;
  int segments, rings;
};
// Small spheres (flowers, far leaves) get fewer triangles: a software rasteriser pays for every
// triangle however few pixels it covers. Their outline strays by r · (1 − cos(π / segments)),
// under ¾ pixel up to these radii; bigger spheres get buildMesh's 24 segments.
constexpr SphereDetail kSphereDetails[] = {{10, 8, 5}, {22, 12, 8}};

// buildLit passes a LitLook on as the variant's index, so the variants must follow the enum's
// order as well as its count.
static_assert(std::size(shaders::kLitVariants) == kLitLooks);

// Inverse transpose of the model's 3 × 3 part, so normals stay normal under uneven scales. That
// is the cofactor matrix over the determinant; the cyclic indices give the cofactors' signs.
std::array<float, 9> normalMatrix(const Mat4& m) {
  // Mat4 is stored column first, and both indices wrap at 3, so at(3, 4) reads row 0, column 1.
  const auto at = [&](int row, int col) {
    return m.m[static_cast<std::size_t>(col % 3)][static_cast<std::size_t>(row % 3)];
  };
  float cof[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      cof[r][c] = at(r + 1, c + 1) * at(r + 2, c + 2) - at(r + 1, c + 2) * at(r + 2, c + 1);
  const float det = at(0, 0) * cof[0][0] + at(0, 1) * cof[0][1] + at(0, 2) * cof[0][2];
  // A model flattened to nothing along an axis has no inverse; the zero factor then gives an
  // all-zero matrix instead of a division by zero.
  const float k = det != 0 ? 1.0f / det : 0.0f;
  std::array<float, 9> out{};
  // Written column by column, as GL expects without a transpose. A scale of (2, 1, 1) has
  // cofactors (1, 2, 2) on the diagonal and determinant 2, which gives (0.5, 1, 1).
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[static_cast<std::size_t>(c * 3 + r)] = cof[r][c] * k;
  return out;
}

}  // namespace

bool MeshPass::buildLit(LitProgram& lit, LitLook look, bool graded, std::string& whyNot) const {
  const shaders::StageSources s = shaders::sourcesOf(
      shaders::Program::Lit, {.variant = static_cast<std::size_t>(look), .graded = graded});
  if (!lit.program.build(s.vertex.c_str(), s.fragment.c_str(), *programs_, whyNot)) return false;
  // Locations belong to one linked program, so each LitProgram looks up its own, and only after
  // its build has succeeded.
  findLitUniforms(lit);
  return true;
}

void MeshPass::findLitUniforms(LitProgram& lit) {
  const ShaderProgram& p = lit.program;
  lit.model = p.uniform("uModel");
  lit.normalMatrix = p.uniform("uNormalMatrix");
  lit.viewProjection = p.uniform("uViewProjection");
  lit.shadowMatrix = p.uniform("uShadowMatrix");
  lit.color = p.uniform("uColor");
  lit.emission = p.uniform("uEmission");
  lit.shininess = p.uniform("uShininess");
  lit.unlit = p.uniform("uUnlit");
  lit.lightDirection = p.uniform("uLightDirection");
  lit.lightColor = p.uniform("uLightColor");
  lit.ambient = p.uniform("uAmbient");
  lit.groundFill = p.uniform("uGroundFill");
  lit.rim = p.uniform("uRim");
  lit.eye = p.uniform("uEye");
  lit.fogColor = p.uniform("uFogColor");
  lit.fogDensity = p.uniform("uFogDensity");
  lit.shadowMap = p.uniform("uShadowMap");
  lit.shadows = p.uniform("uShadows");
  lit.shadowNormalOffset = p.uniform("uShadowNormalOffset");
  lit.surfaceMap = p.uniform("uSurfaceMap");
  lit.grainRepeats = p.uniform("uGrainRepeats");
  lit.grain = p.uniform("uGrain");
  lit.relief = p.uniform("uRelief");
  lit.grade.find(p);
}

// Nothing here reports a failure: shader errors come up later, when a draw first builds its
// program.
bool MeshPass::init(const ProgramCache& programs, const SurfacePicture& grain, std::string&) {
  for (std::size_t k = 0; k < meshes_.size(); ++k) {
    const MeshData data = buildMesh(static_cast<MeshShape>(k));
    bounds_[k] = boundsOf(data);
    meshes_[k] = GpuMesh(data);
  }
  static_assert(std::size(kSphereDetails) == std::tuple_size_v<decltype(coarseSpheres_)>);
  for (std::size_t k = 0; k < coarseSpheres_.size(); ++k)
    coarseSpheres_[k] = GpuMesh(buildSphere(kSphereDetails[k].segments, kSphereDetails[k].rings));
  // Only the address is kept, so the cache must outlive this pass's last build.
  programs_ = &programs;
  surfaceMap_.build(grain);
  return true;
}

bool MeshPass::depthReady() {
  return depthBuilt_.ready("shadows cannot be drawn", [this](std::string& why) {
    const shaders::StageSources s = shaders::sourcesOf(shaders::Program::Depth);
    if (!depth_.build(s.vertex.c_str(), s.fragment.c_str(), *programs_, why)) return false;
    depthModel_ = depth_.uniform("uLightModel");
    return true;
  });
}

// Relief counts only for a surface that has grain, so a material without it stays Plain even when
// surfaceRelief is on.
LitLook MeshPass::lookOf(const Material& m, bool surfaceRelief) {
  // Unlit colours never take the grain.
  if (!m.surface.grained() || m.unlit) return LitLook::Plain;
  return surfaceRelief ? LitLook::Relief : LitLook::Grained;
}

const GpuMesh& MeshPass::meshFor(const DrawItem& item, const Mat4& vp, float pixelsPerUnit) const {
  const GpuMesh& full = meshes_[static_cast<std::size_t>(item.renderer->shape)];
  if (item.renderer->shape != MeshShape::Sphere) return full;
  const Mat4& m = item.model;
  // Clip w of the item's origin: the fourth row of vp times the model's translation. At zero or
  // below, the origin is not in front of the eye and the division further down would mean nothing,
  // so the full mesh is used.
  const float w =
      vp.m[0][3] * m.m[3][0] + vp.m[1][3] * m.m[3][1] + vp.m[2][3] * m.m[3][2] + vp.m[3][3];
  if (w <= 0) return full;
  float radius = 0;
  // The mesh has radius 0.5, and the longest model axis decides, so a stretched sphere is judged
  // by its widest extent. Scaled by 2 it has radius 1; with 500 pixels a unit and w 40 that is
  // 12.5 pixels, which takes the 12 by 8 sphere.
  for (std::size_t c = 0; c < 3; ++c)
    radius = std::max(radius, 0.5f * length(Vec3{m.m[c][0], m.m[c][1], m.m[c][2]}));
  const float pixels = radius * pixelsPerUnit / w;
  for (std::size_t k = 0; k < coarseSpheres_.size(); ++k)
    if (pixels <= kSphereDetails[k].maxRadiusPixels) return coarseSpheres_[k];
  return full;
}

void MeshPass::beginLit(const LitProgram& lit, const LitFrame& f) {
  lit.program.use();
  setUniform(lit.viewProjection, f.viewProjection);
  setUniform(lit.shadowMatrix, f.shadowMatrix);
  setUniform(lit.lightDirection, f.lightDirection);
  setUniformRgb(lit.lightColor, f.lightColor);
  setUniformRgb(lit.ambient, f.ambient);
  setUniformRgb(lit.groundFill, f.groundFill);
  setUniformRgb(lit.rim, f.rim);
  setUniform(lit.eye, f.eye);
  setUniformRgb(lit.fogColor, f.fogColor);
  glUniform1f(lit.fogDensity, f.fogDensity);
  glUniform1i(lit.shadows, f.shadowMap ? 1 : 0);
  lit.grade.set(f.grade);
  glUniform1f(lit.shadowNormalOffset, f.shadowNormalOffset);
  // Samplers hold texture unit numbers, which must match the units drawLit binds: 1 for the shadow
  // map, 2 for the grain.
  glUniform1i(lit.shadowMap, 1);
  glUniform1i(lit.surfaceMap, 2);
}

MeshPass::LitProgram* MeshPass::litFor(const PictureGrade& grade, LitLook look) {
  const auto k = static_cast<std::size_t>(look);
  LitProgram& graded = graded_[k];
  const auto buildGraded = [&](std::string& why) { return buildLit(graded, look, true, why); };
  // With the grade off, the test stops before ready, so no graded program is built; if the graded
  // build fails, the plain program takes over.
  if (grade.on && graded.built.ready("the world is drawn without its grade", buildGraded))
    return &graded;
  LitProgram& plain = plain_[k];
  const auto buildPlain = [&](std::string& why) { return buildLit(plain, look, false, why); };
  return plain.built.ready("these surfaces cannot be drawn", buildPlain) ? &plain : nullptr;
}

void MeshPass::drawLit(const std::vector<DrawItem>& items, const LitFrame& f) {
  if (items.empty()) return;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, f.shadowMap);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, surfaceMap_.texture());
  glActiveTexture(GL_TEXTURE0);
  // Each program is given the frame the first time this call takes it, and keeps its uniforms
  // (the surface's among them) while the others draw.
  std::array<bool, kLitLooks> begun{};
  // Indexed by look, like begun, which relies on litFor giving a look the same program throughout
  // the call.
  std::array<SurfaceGrain, kLitLooks> surfaceOf{};
  const LitProgram* lit = nullptr;
  for (const DrawItem& item : items) {
    const Material& m = item.renderer->material;
    const LitLook itemLook = lookOf(m, f.surfaceRelief);
    const auto look = static_cast<std::size_t>(itemLook);
    LitProgram* const wanted = litFor(f.grade, itemLook);
    if (!wanted) continue;
    if (lit != wanted) {
      lit = wanted;
      if (begun[look])
        lit->program.use();
      else
        beginLit(*lit, f);
    }
    // The first use in a call sets the grain even if it equals the default in surfaceOf, since the
    // program may still hold values from an earlier call.
    if (look != static_cast<std::size_t>(LitLook::Plain) &&
        (!begun[look] || m.surface != surfaceOf[look])) {
      surfaceOf[look] = m.surface;
      const SurfaceGrain& s = m.surface;
      glUniform1f(lit->grainRepeats, s.repeats);
      glUniform3f(lit->grain, s.blotches, s.speckle, s.fibres);
      glUniform4f(lit->relief, s.cells, s.bump, s.rings, s.glints);
    }
    // Set only after the grain check above, which needs to see the first use.
    begun[look] = true;
    setUniform(lit->model, item.model);
    const auto n = normalMatrix(item.model);
    glUniformMatrix3fv(lit->normalMatrix, 1, GL_FALSE, n.data());
    setUniform(lit->color, m.color);
    glUniform1f(lit->emission, m.emission);
    glUniform1f(lit->shininess, m.shininess > 1 ? m.shininess : 1.0f);
    glUniform1i(lit->unlit, m.unlit ? 1 : 0);
    meshFor(item, f.viewProjection, f.pixelsPerUnit).draw();
  }
}

void MeshPass::drawDepth(const std::vector<DrawItem>& items, const Mat4& lightViewProjection,
                         float texelsPerUnit) {
  if (!depthReady()) return;
  depth_.use();
  for (const DrawItem& item : items) {
    // Multiplied here once per item, so the depth shader needs a single matrix.
    setUniform(depthModel_, lightViewProjection * item.model);
    meshFor(item, lightViewProjection, texelsPerUnit).draw();
  }
}

}  // namespace bt
