#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/drawing.h"
#include "engine/core/math.h"
#include "engine/core/quality.h"
#include "engine/core/screen_frame.h"
#include "engine/render/frame_scene.h"

namespace bt {

// A fingerprint of everything a frame's picture is made of: the surface, the level, the camera,
// the light and sky, every mesh with its material and place, every particle, and every UI
// element as the UI pass reads it. Two frames with the same digest show the same picture, so the
// second one need not be drawn at all: an idle arena or a still menu costs next to nothing.
class FrameDigest {
 public:
  static std::uint64_t of(const FrameScene& scene, const QualityRow& quality,
                          const ScreenFrame& screen, Vec2 pixels);

 private:
  void add(const void* bytes, std::size_t size);
  void add(float v) { add(&v, sizeof v); }
  void add(int v) { add(&v, sizeof v); }
  void add(bool v) { add(static_cast<int>(v)); }
  void add(std::string_view text);
  void add(Vec2 v);
  void add(Vec3 v);
  void add(Color c);
  void add(const Mat4& m);
  void add(const Material& m);
  void addMeshes(const std::vector<DrawItem>& items);
  void addElement(const Object& o, const ScreenFrame& screen);

  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace bt
