/*
 * Keeps a GL texture of the glyph atlas's first rows in step with the atlas. Changed rows that fit
 * are sent alone; otherwise the texture is deleted, remade at the step that holds them and
 * refilled from the atlas's own pixels. Making, updating and destroying it need the GL context
 * current.
 */
#include "engine/render/atlas_texture.h"

#include <algorithm>
#include <array>

namespace bt {

namespace {
constexpr int kSteps = 4;  // an eighth, a quarter, a half, the whole
static_assert(GlyphAtlas::kHeight % (1 << (kSteps - 1)) == 0,
              "every step must be a whole number of the atlas's rows");
constexpr std::array<int, kSteps> kStepRows = [] {
  std::array<int, kSteps> rows{};
  for (int k = 0; k < kSteps; ++k) rows[std::size_t(k)] = GlyphAtlas::kHeight >> (kSteps - 1 - k);
  return rows;
}();
}  // namespace

AtlasTexture::~AtlasTexture() {
  if (texture_) glDeleteTextures(1, &texture_);
}

int AtlasTexture::rowsFor(int filled) {
  // The strict comparison leaves a spare row: glyphs filling exactly an eighth already take the
  // quarter.
  for (const int rows : kStepRows)
    if (filled < rows) return rows;
  return GlyphAtlas::kHeight;
}

void AtlasTexture::update(const GlyphAtlas& atlas, GlyphAtlas::Rows changed) {
  const bool fits = texture_ && changed.end < rows_;
  if (fits) {
    upload(atlas, changed);
    return;
  }
  // The new store keeps nothing of the old one, so all filled rows are sent again.
  const GlyphAtlas::Rows filled = atlas.filledRows();
  if (texture_) glDeleteTextures(1, &texture_);
  rows_ = rowsFor(std::max(filled.end, changed.end));
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kWidth, rows_, 0, GL_RED, GL_UNSIGNED_BYTE,
               nullptr);
  setLinearClampSampling();
  upload(atlas, filled);
}

void AtlasTexture::upload(const GlyphAtlas& atlas, GlyphAtlas::Rows rows) const {
  if (rows.end <= rows.first) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are packed single bytes, while GL by default expects each to start on a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, GlyphAtlas::kWidth, rows.end - rows.first,
                  GL_RED, GL_UNSIGNED_BYTE,
                  atlas.pixels() + std::size_t(rows.first) * GlyphAtlas::kWidth);
}

}  // namespace bt
