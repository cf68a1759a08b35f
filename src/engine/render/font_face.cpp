#include "engine/render/font_face.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace bt {

namespace {

// Farther than any pixel of a field can be from another: the square of it still fits an int.
constexpr int kNone = 1 << 14;

// Exact squared distances of every pixel to the nearest pixel where `inside` equals `seed`, in
// two passes, column by column (x * h + y). Along each row the distance to the nearest seed is
// found by a sweep each way; down each column the squared distance is then the lowest of the
// parabolas (y - y')² + row² raised at the rows that have a seed, read off their lower envelope.
// A row without a seed raises none, and only the envelope's crossings are fractions.
std::vector<float> squaredDistances(const std::vector<unsigned char>& inside, bool seed, int w,
                                    int h) {
  const std::size_t width = std::size_t(w), height = std::size_t(h);
  std::vector<int> row(inside.size());
  for (std::size_t y = 0; y < height; ++y) {
    const unsigned char* in = &inside[y * width];
    int* out = &row[y * width];
    int last = -kNone;
    for (int x = 0; x < w; ++x) {
      if ((in[x] != 0) == seed) last = x;
      out[x] = x - last;
    }
    last = 2 * kNone;
    for (int x = w - 1; x >= 0; --x) {
      if ((in[x] != 0) == seed) last = x;
      out[x] = std::min(std::min(out[x], last - x), kNone);
    }
  }
  // Turned over, so each column is read and written in one run.
  std::vector<int> column(inside.size());
  for (std::size_t y = 0; y < height; ++y)
    for (std::size_t x = 0; x < width; ++x) column[x * height + y] = row[y * width + x];
  std::vector<float> result(inside.size());
  std::vector<int> apex(height), lift(height);  // the envelope's parabolas: row, row distance²
  std::vector<double> from(height);             // where each one starts being the lowest
  for (std::size_t x = 0; x < width; ++x) {
    const int* in = &column[x * height];
    float* out = &result[x * height];
    int k = -1;
    for (int y = 0; y < h; ++y) {
      const int g = in[y];
      if (g >= kNone) continue;
      double s = 0;
      while (k >= 0) {
        const int p = apex[std::size_t(k)];
        s = double(g * g + y * y - lift[std::size_t(k)] - p * p) / double(2 * (y - p));
        if (k == 0 || s > from[std::size_t(k)]) break;
        --k;
      }
      ++k;
      apex[std::size_t(k)] = y;
      lift[std::size_t(k)] = g * g;
      from[std::size_t(k)] = s;
    }
    if (k < 0) {
      std::fill(out, out + height, float(kNone) * float(kNone));
      continue;
    }
    int j = 0;
    for (int y = 0; y < h; ++y) {
      while (j < k && from[std::size_t(j) + 1] < double(y)) ++j;
      const int dy = y - apex[std::size_t(j)];
      out[y] = float(dy * dy + lift[std::size_t(j)]);
    }
  }
  return result;
}

// Oversampled pixels from the outline, positive inside: half a pixel short of the nearest
// pixel on the other side, so the outline lies between the two. Column by column.
std::vector<float> signedDistances(const std::vector<unsigned char>& coverage, int w, int h) {
  std::vector<unsigned char> inside(coverage.size());
  for (std::size_t k = 0; k < coverage.size(); ++k) inside[k] = coverage[k] >= 128;
  const std::vector<float> toInside = squaredDistances(inside, true, w, h);
  std::vector<float> result = squaredDistances(inside, false, w, h);
  for (std::size_t x = 0, k = 0; x < std::size_t(w); ++x)
    for (std::size_t y = 0; y < std::size_t(h); ++y, ++k)
      result[k] = inside[y * std::size_t(w) + x] ? std::sqrt(result[k]) - 0.5f
                                                 : 0.5f - std::sqrt(toInside[k]);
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

bool FontFace::hasGlyph(std::uint32_t codepoint) const {
  return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint)) != 0;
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
          sum += signedDistance[std::size_t(x * kOversample + i) * std::size_t(h) +
                                std::size_t(y * kOversample + j)];
      const float bakePixels = sum / (kOversample * kOversample * kOversample);
      field.values[std::size_t(y) * std::size_t(field.width) + std::size_t(x)] =
          static_cast<unsigned char>(
              std::clamp(128.0f + bakePixels * kValuesPerBakePixel, 0.0f, 255.0f));
    }
  return field;
}

}  // namespace bt
