#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/built_once.h"
#include "engine/render/frame_scene.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/picture_grade.h"
#include "engine/render/shader_program.h"
#include "engine/render/surface_map.h"

namespace bt {

// What the lit pass needs beyond the objects: where the eye is, the light, fog and shadows.
struct LitFrame {
  Mat4 viewProjection;
  Vec3 eye;
  Vec3 lightDirection;
  Color lightColor;
  Color ambient;
  Color groundFill;
  Color rim;
  Color fogColor;
  float fogDensity = 0;
  Mat4 shadowMatrix;
  GLuint shadowMap = 0;          // 0: no shadows this frame
  float shadowNormalOffset = 0;  // world units a surface looks itself up off its face
  // Ultra's finish: the grain also roughens the light and glints, and a second, broad look-up
  // breaks its repeats up.
  bool surfaceRelief = false;
  // Pixels a unit spans where clip w is 1: half the viewport's height times the projection's
  // vertical scale.
  float pixelsPerUnit = 0;
  PictureGrade grade;
};

// The lit program a surface is drawn with. Each is built on its own rather than branching on a
// uniform, since a software GL runs both sides of every branch on every pixel: a plain surface
// carries none of the grain's code, and only Ultra pays for its relief.
enum class LitLook { Plain, Grained, Relief };
inline constexpr std::size_t kLitLooks = 3;

// Draws Renderer components: lit and fogged for the camera, depth only for the shadow map.
class MeshPass {
 public:
  // `grain` is the picture the surfaces take their grain from.
  bool init(const ProgramCache& programs, const SurfacePicture& grain, std::string& whyNot);
  // Drawn in the order given; the caller keeps each look's items together where the order is
  // free, so the programs change seldom.
  void drawLit(const std::vector<DrawItem>& items, const LitFrame& frame);
  static LitLook lookOf(const Material& material, bool surfaceRelief);
  // What the shape's mesh takes up in its own coordinates, worked out from its vertices.
  const MeshBounds& bounds(MeshShape shape) const {
    return bounds_[static_cast<std::size_t>(shape)];
  }
  // The grain picture, which the sky's clouds and moon take too; 0 before init.
  GLuint surfaceMap() const { return surfaceMap_.texture(); }
  // Every item given is drawn: the caller picks the casters. `texelsPerUnit` is the map's
  // pixelsPerUnit.
  void drawDepth(const std::vector<DrawItem>& items, const Mat4& lightViewProjection,
                 float texelsPerUnit);

 private:
  const GpuMesh& meshFor(const DrawItem& item, const Mat4& viewProjection,
                         float pixelsPerUnit) const;

  std::array<GpuMesh, kMeshShapeCount> meshes_;     // by MeshShape
  std::array<MeshBounds, kMeshShapeCount> bounds_;  // by MeshShape
  std::array<GpuMesh, 2> coarseSpheres_;            // by kSphereDetails
  struct LitProgram {
    ShaderProgram program;
    GLint model, normalMatrix, viewProjection, shadowMatrix, color, emission, shininess, unlit,
        lightDirection, lightColor, ambient, groundFill, rim, eye, fogColor, fogDensity, shadowMap,
        shadows, shadowNormalOffset, surfaceMap, grainRepeats, grain, relief;
    GradeUniforms grade;
    BuiltOnce built;
  };
  using LitPrograms = std::array<LitProgram, kLitLooks>;  // by LitLook
  bool buildLit(LitProgram& lit, LitLook look, bool graded, std::string& whyNot) const;
  static void findLitUniforms(LitProgram& lit);
  static void beginLit(const LitProgram& lit, const LitFrame& frame);
  // Null when the look's program cannot be built: its surfaces are then left out.
  LitProgram* litFor(const PictureGrade& grade, LitLook look);
  bool depthReady();

  // Without the grade and with it, each look built the first time it draws: the driver holds
  // about half a megabyte for every program it has been given, and a level uses only some of
  // them (only Ultra the relief, only a level without the grade the plain set).
  LitPrograms plain_{}, graded_{};
  const ProgramCache* programs_ = nullptr;
  ShaderProgram depth_;
  BuiltOnce depthBuilt_;
  SurfaceMap surfaceMap_;
  GLint depthModel_ = -1;
};

}  // namespace bt
