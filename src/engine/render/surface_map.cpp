#include "engine/render/surface_map.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bt {

namespace {

constexpr int kSize = SurfacePicture::kSize;

// A fixed integer hash of a lattice point, so the picture is the same on every machine.
float lattice(int x, int y, int salt) {
  auto k = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
           static_cast<std::uint32_t>(salt) * 83492791u;
  k = (k ^ (k >> 13)) * 1274126177u;
  k ^= k >> 16;
  return static_cast<float>(k & 0xFFFFu) / 65535.0f;
}

// The lattice points asked for are at most one period outside it, so a step back or forward
// does what two divisions did, for every one of the tens of thousands of look-ups.
int wrap(int v, int period) {
  if (v < 0) return v + period;
  return v >= period ? v - period : v;
}

// The lattice of one noise, `px` × `py` points across the picture, hashed once: the picture looks
// each point up for every texel near it, tens of times, and hashing it each time cost most of
// the painting.
class Lattice {
 public:
  Lattice(int px, int py, int salt)
      : px_(px), py_(py), values_(static_cast<std::size_t>(px) * static_cast<std::size_t>(py)) {
    for (int y = 0; y < py; ++y)
      for (int x = 0; x < px; ++x) values_[index(x, y)] = lattice(x, y, salt);
  }
  int px() const { return px_; }
  int py() const { return py_; }
  // A point at most one period outside the lattice, wrapped into it.
  float at(int x, int y) const { return values_[index(wrap(x, px_), wrap(y, py_))]; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(px_) +
           static_cast<std::size_t>(x);
  }
  int px_, py_;
  std::vector<float> values_;
};

// Smooth value noise with one lattice cell per point across the picture, so it tiles.
float valueNoise(float u, float v, const Lattice& points) {
  const float x = u * static_cast<float>(points.px()), y = v * static_cast<float>(points.py());
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const auto at = [&](int dx, int dy) { return points.at(x0 + dx, y0 + dy); };
  const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
  const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
  return top + (bottom - top) * sy;
}

// Octaves of value noise, each twice as fine and half as strong as the one before.
class Octaves {
 public:
  Octaves(int period, int count, int salt) {
    for (int o = 0; o < count; ++o) lattices_.emplace_back(period << o, period << o, salt + o);
  }
  float at(float u, float v) const {
    float sum = 0, weight = 0, amplitude = 1;
    for (const Lattice& points : lattices_) {
      sum += valueNoise(u, v, points) * amplitude;
      weight += amplitude;
      amplitude *= 0.5f;
    }
    return sum / weight;
  }

 private:
  std::vector<Lattice> lattices_;
};

// Distance to the nearest of one random point per cell, `period` cells across, turned into a
// brightness that is 1 at a point and falls to 0 half a cell away.
class Cells {
 public:
  Cells(int period, int salt)
      : period_(period), dx_(period, period, salt), dy_(period, period, salt + 1) {}
  float at(float u, float v) const {
    const float x = u * static_cast<float>(period_), y = v * static_cast<float>(period_);
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    // Squared distances compared, one root taken: a root for each of the nine points cost the
    // whole picture several milliseconds of every start.
    float nearest = 4;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int gx = cx + dx, gy = cy + dy;
        const float ox = static_cast<float>(gx) + dx_.at(gx, gy) - x;
        const float oy = static_cast<float>(gy) + dy_.at(gx, gy) - y;
        nearest = std::min(nearest, ox * ox + oy * oy);
      }
    return std::clamp(1 - std::sqrt(nearest) * 1.4f, 0.0f, 1.0f);
  }

 private:
  int period_;
  Lattice dx_, dy_;
};

// Spreads a noise that gathers around ½ over most of 0 … 1. Rounded half up in double, which
// for a value of 0 … 255 is what the library's rounding gives, at a fraction of its cost.
unsigned char byte(float v, float contrast) {
  const float spread = std::clamp((v - 0.5f) * contrast + 0.5f, 0.0f, 1.0f);
  return static_cast<unsigned char>(static_cast<double>(spread * 255) + 0.5);
}

}  // namespace

SurfacePicture makeSurfacePicture() {
  SurfacePicture p;
  p.rgba.resize(static_cast<std::size_t>(kSize * kSize * 4));
  const Octaves blotches(4, 3, 11), speckle(32, 2, 23);
  const Lattice fibres(3, 48, 37), fineFibres(6, 96, 41);
  const Cells stones(8, 53);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
      unsigned char* texel = &p.rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
      texel[0] = byte(blotches.at(u, v), 1.8f);
      texel[1] = byte(speckle.at(u, v), 2.2f);
      const float fibre = valueNoise(u, v, fibres) * 0.7f + valueNoise(u, v, fineFibres) * 0.3f;
      texel[2] = byte(fibre, 2.0f);
      texel[3] = byte(stones.at(u, v), 1.0f);
    }
  return p;
}

SurfaceMap::~SurfaceMap() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void SurfaceMap::build(const SurfacePicture& picture) {
  if (texture_) return;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.data());
  // No mip levels: a software GL then skips working out a level for every pixel, and the grain
  // is soft enough not to shimmer far off.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace bt
