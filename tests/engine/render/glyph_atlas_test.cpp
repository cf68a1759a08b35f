// The atlas holds only the rows its shelves have reached, and every field placed lies whole in
// them, where its coordinates say, for the upload of the changed rows to read.
#include "engine/render/glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/embedded_fonts.h"

namespace bt {
namespace {

TEST(GlyphAtlas, EveryPlacedFieldLiesWholeInTheRowsKept) {
  std::string whyNot;
  FontFace face;
  ASSERT_TRUE(face.open(kEmbeddedFonts[1].bytes, whyNot)) << whyNot;
  GlyphAtlas atlas;
  // Enough glyphs for several shelves, so the rows kept grow more than once.
  const std::string letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  int lowest = 0;
  for (const char c : letters) {
    const int index = face.glyphFor(static_cast<unsigned char>(c));
    const GlyphField field = face.bake(index);
    // The same glyph of a second face index is placed again, so each letter takes two places.
    for (const int faceIndex : {0, 1}) {
      const AtlasGlyph* g = atlas.glyph(face, faceIndex, index);
      ASSERT_NE(g, nullptr) << c;
      if (!g->visible()) continue;
      const int x = static_cast<int>(std::lround(g->u0 * GlyphAtlas::kWidth));
      const int y = static_cast<int>(std::lround(g->v0 * GlyphAtlas::kHeight));
      lowest = std::max(lowest, y + field.height);
      for (int row = 0; row < field.height; ++row)
        ASSERT_EQ(
            std::memcmp(atlas.pixels() + std::size_t(y + row) * GlyphAtlas::kWidth + std::size_t(x),
                        &field.values[std::size_t(row) * std::size_t(field.width)],
                        std::size_t(field.width)),
            0)
            << c << " row " << row;
    }
  }
  const GlyphAtlas::Rows rows = atlas.takeChangedRows();
  EXPECT_EQ(rows.first, 1);
  EXPECT_EQ(rows.end, lowest);
  EXPECT_GT(float(lowest), 2 * FontFace::kBakeEm)
      << "the glyphs filled too few shelves to grow twice";
}

}  // namespace
}  // namespace bt
