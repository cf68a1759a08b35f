/*
 * Packs baked glyph fields into one picture, left to right on shelves stacked downwards. A lookup
 * answers from the map first; otherwise it bakes, finds a spot, copies the rows in and widens the
 * changed range, which the uploader then takes and resets.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace bt {

namespace {
constexpr int kGap = 1;  // keeps neighbours out of each other's filtering
}

bool GlyphAtlas::place(int width, int height, int& x, int& y) {
  if (shelfX_ + width + kGap > kWidth) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (width + kGap > kWidth || shelfY_ + height + kGap > kHeight) return false;
  // After a 20 by 30 glyph at (1, 1), the next starts at x 22, leaving column 21 empty.
  x = shelfX_ + kGap;
  y = shelfY_ + kGap;
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

const AtlasGlyph* GlyphAtlas::glyph(const FontFace& face, int faceIndex, int glyphIndex) {
  // The inner cast stops a negative glyph index from sign-extending over the face bits.
  const std::uint64_t key =
      (std::uint64_t(std::uint32_t(faceIndex)) << 32) | std::uint32_t(glyphIndex);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  const GlyphField field = face.bake(glyphIndex);
  AtlasGlyph g;
  if (!field.values.empty()) {
    int x = 0, y = 0;
    if (!place(field.width, field.height, x, y)) return nullptr;
    const std::size_t filled = std::size_t(y + field.height) * kWidth;
    if (pixels_.size() < filled) pixels_.resize(filled, 0);
    for (int row = 0; row < field.height; ++row)
      std::memcpy(&pixels_[std::size_t(y + row) * kWidth + std::size_t(x)],
                  &field.values[std::size_t(row) * std::size_t(field.width)],
                  std::size_t(field.width));
    changed_.first = std::min(changed_.first, y);
    changed_.end = std::max(changed_.end, y + field.height);
    constexpr float kEmPerPixel = 1.0f / FontFace::kBakeEm;
    g = {float(x) / kWidth,
         float(y) / kHeight,
         float(x + field.width) / kWidth,
         float(y + field.height) / kHeight,
         field.left * kEmPerPixel,
         field.top * kEmPerPixel,
         float(field.width) * kEmPerPixel,
         float(field.height) * kEmPerPixel};
  }
  // A glyph with an empty field is stored too, with zero width, so it isn't baked again; map
  // growth leaves earlier pointers valid.
  return &glyphs_.emplace(key, g).first->second;
}

GlyphAtlas::Rows GlyphAtlas::takeChangedRows() {
  const Rows rows = changed_.first < changed_.end ? changed_ : Rows{};
  // Inverted bounds mean empty, and let min and max adopt the next glyph's rows.
  changed_ = {kHeight, 0};
  return rows;
}

}  // namespace bt
