#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bt {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color, Color) = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

// BevelledBox is the box with its edges and corners cut off, so light catches its rims.
enum class MeshShape { Box, Cross, Torus, Plane, Sphere, Cylinder, Cone, BevelledBox };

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

// Box collider in the object's local space; ray casts hit it while it and its object are on.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 center = {}) : size(size), center(center) {}
  Vec3 size;
  Vec3 center;
};

// A perspective camera looking along its local +Z, with +Y up. The object tagged "MainCamera"
// is the one that renders the scene and that taps cast their rays from.
class Camera final : public Component {
 public:
  float fovY = 60;  // degrees
  // A view narrower than this shape (width over height) opens its vertical angle so that it sees
  // as far to the sides as it would at this shape: a portrait scene keeps its width on a tall
  // phone. 0 keeps fovY on every shape.
  float keepWidthBelow = 0;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Color background{0.2f, 0.3f, 0.45f, 1};
  Color fogColor{0.6f, 0.7f, 0.8f, 1};
  float fogDensity = 0;  // 0: no fog
  // Half the view's height in world units, were it orthographic; finger turns scale by it.
  float orthographicSize = 5;
  // View matrix for a right-handed clip convention: the camera's +Z becomes view -Z.
  Mat4 view() const;
  // The vertical angle on a view of this shape, in degrees.
  float fovYAt(float aspect) const {
    if (keepWidthBelow <= 0 || aspect >= keepWidthBelow || aspect <= 0) return fovY;
    const float halfTan = std::tan(fovY * kDegToRad * 0.5f) * keepWidthBelow / aspect;
    return 2 * std::atan(halfTan) / kDegToRad;
  }
  Mat4 projection(float aspect) const {
    return Mat4::perspective(fovYAt(aspect), aspect, nearPlane, farPlane);
  }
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
  Color ambient{0.35f, 0.38f, 0.45f, 1};
  // Direction the light travels in, from the object's rotation applied to +Z.
};

// While enabled, the renderer runs its post-processing pass (bloom, vignette, colour grading) at
// the quality levels that allow it.
class PostProcessVolume final : public Component {};

// What an audio source plays, as plain data: `{.clip = "win", .playOnEnable = false}`.
struct SoundSettings {
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = true;
};

// Plays one clip through the engine's audio. It is a behaviour so that it follows its object's
// life: it starts when the object comes alive (if playOnEnable) and falls silent when the object
// is deactivated or destroyed, so a sound never outlives what makes it.
class AudioSource final : public Behaviour {
 public:
  explicit AudioSource(SoundSettings s = {})
      : clip(std::move(s.clip)), volume(s.volume), loop(s.loop), playOnEnable(s.playOnEnable) {}
  std::string clip;
  float volume;
  bool loop;
  bool playOnEnable;

  // Starts the clip from its beginning, cutting off what this source played before.
  void play();
  void stop();
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override { stop(); }
  void onDestroy() override { stop(); }

 private:
  std::optional<int> voice_;
};

}  // namespace bt
