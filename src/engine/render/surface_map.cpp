#include "engine/render/surface_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Smooth value noise with `px` × `py` lattice cells across the picture, so it tiles.
float valueNoise(float u, float v, int px, int py, int salt) {
  const float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const auto at = [&](int dx, int dy) {
    return lattice(wrap(x0 + dx, px), wrap(y0 + dy, py), salt);
  };
  const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
  const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
  return top + (bottom - top) * sy;
}

float octaves(float u, float v, int period, int count, int salt) {
  float sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < count; ++o) {
    sum += valueNoise(u, v, period << o, period << o, salt + o) * amplitude;
    weight += amplitude;
    amplitude *= 0.5f;
  }
  return sum / weight;
}

// Distance to the nearest of one random point per cell, `period` cells across, turned into a
// brightness that is 1 at a point and falls to 0 half a cell away.
float cells(float u, float v, int period, int salt) {
  const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  // Squared distances compared, one root taken: a root for each of the nine points cost the
  // whole picture several milliseconds of every start.
  float nearest = 4;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int gx = cx + dx, gy = cy + dy;
      const int wx = wrap(gx, period), wy = wrap(gy, period);
      const float ox = static_cast<float>(gx) + lattice(wx, wy, salt) - x;
      const float oy = static_cast<float>(gy) + lattice(wx, wy, salt + 1) - y;
      nearest = std::min(nearest, ox * ox + oy * oy);
    }
  return std::clamp(1 - std::sqrt(nearest) * 1.4f, 0.0f, 1.0f);
}

// Spreads a noise that gathers around ½ over most of 0 … 1.
unsigned char byte(float v, float contrast) {
  const float spread = std::clamp((v - 0.5f) * contrast + 0.5f, 0.0f, 1.0f);
  return static_cast<unsigned char>(std::lround(spread * 255));
}

}  // namespace

SurfacePicture makeSurfacePicture() {
  SurfacePicture p;
  p.rgba.resize(static_cast<std::size_t>(kSize * kSize * 4));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
      unsigned char* texel = &p.rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
      texel[0] = byte(octaves(u, v, 4, 3, 11), 1.8f);
      texel[1] = byte(octaves(u, v, 32, 2, 23), 2.2f);
      const float fibre = valueNoise(u, v, 3, 48, 37) * 0.7f + valueNoise(u, v, 6, 96, 41) * 0.3f;
      texel[2] = byte(fibre, 2.0f);
      texel[3] = byte(cells(u, v, 8, 53), 1.0f);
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
