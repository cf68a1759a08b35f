#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/gl.h"

namespace bt {

// The grain every surface draws its look from: one small tiling RGBA picture made at start-up,
// each channel a kind of noise in 0 … 1 around a middle of ½.
//   r: broad, soft blotches (stains, snowdrifts, the odd patch of grass)
//   g: fine speckle (sand, grit, the glitter of snow)
//   b: long fibres along x (wood grain, brushed metal, scratches in ice)
//   a: cells, bright in their middles (stones, crater floors, tiles)
struct SurfacePicture {
  static constexpr int kSize = 128;
  std::vector<unsigned char> rgba;  // kSize × kSize, rows along x
};
SurfacePicture makeSurfacePicture();

// The picture as a repeating texture.
class SurfaceMap {
 public:
  SurfaceMap() = default;
  ~SurfaceMap();
  SurfaceMap(const SurfaceMap&) = delete;
  SurfaceMap& operator=(const SurfaceMap&) = delete;
  void build(const SurfacePicture& picture);
  GLuint texture() const { return texture_; }

 private:
  GLuint texture_ = 0;
};

}  // namespace bt
