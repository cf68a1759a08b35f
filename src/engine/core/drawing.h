#pragma once
// What the renderer draws of a scene: meshes with their materials, the sky, the light and
// whether the picture is post-processed.
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace bt {

// BevelledBox is the box with its edges and corners cut off, so light catches its rims. Ring is a
// flat band round a hole, like a planet's; Ridge a strip of uneven peaks for far horizons.
enum class MeshShape { Box, Cross, Torus, Plane, Sphere, Cylinder, Cone, BevelledBox, Ring, Ridge };
inline constexpr int kMeshShapeCount = static_cast<int>(MeshShape::Ridge) + 1;

// How a surface takes the renderer's grain picture (see SurfacePicture), in world units, so a big
// block and a small one show the same grain: how often the picture repeats a unit, how strongly
// each kind of its noise lightens and darkens the colour, how much it roughens the normal, the
// rings of wood and the glints of snow, ice and metal. The game names its surfaces; a grain that
// never repeats is none, the flat colour.
struct SurfaceGrain {
  float repeats = 0, blotches = 0, speckle = 0, fibres = 0, cells = 0, bump = 0, rings = 0,
        glints = 0;
  constexpr bool grained() const { return repeats > 0; }
  friend constexpr bool operator==(const SurfaceGrain&, const SurfaceGrain&) = default;
};

struct Material {
  Color color;
  float emission = 0;  // 0 lit only, 1 glows at its full colour
  float shininess = 16;
  bool unlit = false;  // sky domes, signs
  bool transparent = false;
  SurfaceGrain surface{};
};

// Draws a generated mesh with a material.
class Renderer final : public Component {
 public:
  Renderer(MeshShape shape, Material material) : shape(shape), material(material) {}
  MeshShape shape;
  Material material;
  bool castShadows = true;
};

// What a sky shows over its gradient, each drawn by a program of its own: nothing, a starfield, or
// a few stars and a moon.
enum class SkyKind { Gradient, Stars, Dusk };

// The scene's sky: a vertical gradient (or one generated over it) around the camera, turned about
// the vertical axis by `rotation` degrees.
class Sky final : public Component {
 public:
  Color top{0.35f, 0.6f, 0.95f, 1};
  Color bottom{0.75f, 0.88f, 1.0f, 1};
  SkyKind kind = SkyKind::Gradient;
  float rotation = 0;
  float cloudCover = 0;  // 0 a clear sky … 1 overcast, for the gradient skies
  // Sets a float property by its material name; "_Rotation" is `rotation`. False for a name the
  // sky does not have.
  bool setFloat(std::string_view property, float value) {
    if (property != "_Rotation") return false;
    rotation = value;
    return true;
  }
};

class Light final : public Component {
 public:
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  // The light all round a surface, from the sky on what faces up and from the ground on what
  // faces down, blended by how far the surface turns between them.
  Color ambient{0.35f, 0.38f, 0.45f, 1};
  Color groundFill{0.175f, 0.19f, 0.225f, 1};
  // The edge light on what stands side-on to the eye, the sky's glow round an outline; black is
  // none.
  Color rim{0, 0, 0, 1};
  // Direction the light travels in, from the object's rotation applied to +Z.
};

// While enabled, the renderer runs its post-processing pass (bloom, vignette, colour grading) at
// the quality levels that allow it.
class PostProcessVolume final : public Component {};

}  // namespace bt
