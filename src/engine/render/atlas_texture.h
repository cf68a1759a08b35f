#pragma once
#include "engine/render/gl.h"
#include "engine/render/glyph_atlas.h"

namespace bt {

// The GPU copy of the glyph atlas, holding only the rows the glyphs have reached: a software GL
// clears the whole store of a texture when it is made, and a screen's texts fill a few rows of
// the atlas's thousand. It grows in steps of an eighth, a quarter, a half and the whole atlas, so
// that the atlas's texture coordinates land on the same texels: they are only scaled by a power
// of two, which loses nothing.
class AtlasTexture {
 public:
  AtlasTexture() = default;
  ~AtlasTexture();
  AtlasTexture(const AtlasTexture&) = delete;
  AtlasTexture& operator=(const AtlasTexture&) = delete;

  // The rows a texture needs for glyphs filling atlas rows [0, filled): the least step that holds
  // them and a row after, which a glyph's lowest texels blend with as they did in the whole atlas.
  static int rowsFor(int filled);

  // Brings the texture up to the atlas, whose rows `changed` were filled since the last call; a
  // texture too short for them is made again at the next step and given every filled row.
  void update(const GlyphAtlas& atlas, GlyphAtlas::Rows changed);
  GLuint texture() const { return texture_; }
  // What an atlas v coordinate is multiplied by to fall on the texture's rows.
  float rowsScale() const { return float(GlyphAtlas::kHeight) / float(rows_ > 0 ? rows_ : 1); }

 private:
  void upload(const GlyphAtlas& atlas, GlyphAtlas::Rows rows) const;
  GLuint texture_ = 0;
  int rows_ = 0;
};

}  // namespace bt
