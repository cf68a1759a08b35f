#include "engine/render/font_face.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace bt {

namespace {

constexpr float kFar = 1e20f;

// Squared distances along one row or column to the nearest zero of `f` (lower envelope of
// parabolas), in place; `v` and `z` are work space of the same length and one more.
void squaredDistances1d(float* f, std::size_t n, std::size_t stride, std::vector<float>& d,
                        std::vector<int>& v, std::vector<float>& z) {
  d.resize(n);
  v.resize(n);
  z.resize(n + 1);
  int k = 0;
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  const auto at = [&](int q) { return f[std::size_t(q) * stride]; };
  for (int q = 1; q < int(n); ++q) {
    float s = 0;
    for (;;) {
      const int p = v[std::size_t(k)];
      s = ((at(q) + float(q * q)) - (at(p) + float(p * p))) / float(2 * q - 2 * p);
      if (s > z[std::size_t(k)] || k == 0) break;
      --k;
    }
    if (s <= z[std::size_t(k)]) s = z[std::size_t(k)];
    ++k;
    v[std::size_t(k)] = q;
    z[std::size_t(k)] = s;
    z[std::size_t(k) + 1] = kFar;
  }
  k = 0;
  for (int q = 0; q < int(n); ++q) {
    while (z[std::size_t(k) + 1] < float(q)) ++k;
    const int p = v[std::size_t(k)];
    d[std::size_t(q)] = float((q - p) * (q - p)) + at(p);
  }
  for (std::size_t q = 0; q < n; ++q) f[q * stride] = d[q];
}

// Squared distance of every pixel to the nearest pixel where `seed` holds.
std::vector<float> squaredDistances(const std::vector<unsigned char>& inside, bool seed, int w,
                                    int h) {
  std::vector<float> grid(inside.size());
  for (std::size_t k = 0; k < inside.size(); ++k) grid[k] = (inside[k] != 0) == seed ? 0 : kFar;
  std::vector<float> d, z;
  std::vector<int> v;
  for (int y = 0; y < h; ++y)
    squaredDistances1d(&grid[std::size_t(y) * std::size_t(w)], std::size_t(w), 1, d, v, z);
  for (int x = 0; x < w; ++x)
    squaredDistances1d(&grid[std::size_t(x)], std::size_t(h), std::size_t(w), d, v, z);
  return grid;
}

// Oversampled pixels from the outline, positive inside: half a pixel short of the nearest
// pixel on the other side, so the outline lies between the two.
std::vector<float> signedDistances(const std::vector<unsigned char>& coverage, int w, int h) {
  std::vector<unsigned char> inside(coverage.size());
  for (std::size_t k = 0; k < coverage.size(); ++k) inside[k] = coverage[k] >= 128;
  const std::vector<float> toInside = squaredDistances(inside, true, w, h);
  std::vector<float> result = squaredDistances(inside, false, w, h);
  for (std::size_t k = 0; k < result.size(); ++k)
    result[k] = inside[k] ? std::sqrt(result[k]) - 0.5f : 0.5f - std::sqrt(toInside[k]);
  return result;
}

}  // namespace

struct FontFace::Info {
  stbtt_fontinfo font{};
};

FontFace::FontFace() : info_(std::make_unique<Info>()) {}
FontFace::~FontFace() = default;

bool FontFace::open(std::span<const unsigned char> bytes, std::string& whyNot) {
  const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info_->font, bytes.data(), offset)) {
    whyNot = "the embedded font is no TrueType or OpenType font";
    return false;
  }
  emPerUnit_ = stbtt_ScaleForMappingEmToPixels(&info_->font, 1.0f);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * emPerUnit_;
  descent_ = static_cast<float>(-descent) * emPerUnit_;
  lineGap_ = static_cast<float>(gap) * emPerUnit_;
  return true;
}

int FontFace::glyphFor(std::uint32_t codepoint) const {
  const int glyph = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
  return glyph ? glyph : stbtt_FindGlyphIndex(&info_->font, '?');
}

float FontFace::advance(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
  return static_cast<float>(advance) * emPerUnit_;
}

float FontFace::kerning(int left, int right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->font, left, right)) * emPerUnit_;
}

GlyphField FontFace::bake(int glyph) const {
  // The outline is drawn kOversample times larger, each pixel in or out, and the distance of
  // every pixel to the nearest one of the other side is measured exactly there; each field pixel
  // takes the mean of the distances of the block it covers. Works for every kind of outline,
  // cubic ones included.
  const float scale = emPerUnit_ * kBakeEm * kOversample;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return {};
  constexpr int pad = kSdfSpread * kOversample;
  const auto down = [](int v) { return (v >= 0 ? v : v - (kOversample - 1)) / kOversample; };
  const int left = down(x0) * kOversample - pad, top = down(y0) * kOversample - pad;
  const auto up = [](int v) { return (v + kOversample - 1) / kOversample * kOversample; };
  const int w = up(x1 + pad - left), h = up(y1 + pad - top);
  std::vector<unsigned char> coverage(std::size_t(w) * std::size_t(h), 0);
  stbtt_MakeGlyphBitmap(&info_->font,
                        &coverage[std::size_t(y0 - top) * std::size_t(w) + std::size_t(x0 - left)],
                        x1 - x0, y1 - y0, w, scale, scale, glyph);
  const std::vector<float> signedDistance = signedDistances(coverage, w, h);

  GlyphField field;
  field.width = w / kOversample;
  field.height = h / kOversample;
  field.left = static_cast<float>(left / kOversample);
  field.top = static_cast<float>(top / kOversample);
  field.values.resize(std::size_t(field.width) * std::size_t(field.height));
  constexpr float kValuesPerBakePixel = 127.0f / kSdfSpread;
  for (int y = 0; y < field.height; ++y)
    for (int x = 0; x < field.width; ++x) {
      float sum = 0;
      for (int j = 0; j < kOversample; ++j)
        for (int i = 0; i < kOversample; ++i)
          sum += signedDistance[std::size_t(y * kOversample + j) * std::size_t(w) +
                                std::size_t(x * kOversample + i)];
      const float bakePixels = sum / (kOversample * kOversample * kOversample);
      field.values[std::size_t(y) * std::size_t(field.width) + std::size_t(x)] =
          static_cast<unsigned char>(
              std::clamp(128.0f + bakePixels * kValuesPerBakePixel, 0.0f, 255.0f));
    }
  return field;
}

}  // namespace bt
