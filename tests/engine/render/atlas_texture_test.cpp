// The atlas's texture is sized by steps that hold every filled row and one row after it, and each
// step is the whole atlas's height divided by a power of two, so scaled coordinates stay exact.
#include "engine/render/atlas_texture.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(AtlasTexture, HoldsTheFilledRowsAndOneAfterInTheLeastStep) {
  struct Case {
    int filled, rows;
  };
  constexpr Case kCases[] = {{0, 125},   {1, 125},   {124, 125},  {125, 250}, {249, 250},
                             {250, 500}, {499, 500}, {500, 1000}, {999, 1000}};
  for (const Case& c : kCases) EXPECT_EQ(AtlasTexture::rowsFor(c.filled), c.rows) << c.filled;
}

TEST(AtlasTexture, EveryStepScalesTheAtlasByAPowerOfTwo) {
  for (int filled = 0; filled < GlyphAtlas::kHeight; ++filled) {
    const int rows = AtlasTexture::rowsFor(filled);
    ASSERT_GT(rows, filled);
    ASSERT_EQ(GlyphAtlas::kHeight % rows, 0) << filled;
    const int ratio = GlyphAtlas::kHeight / rows;
    ASSERT_EQ(ratio & (ratio - 1), 0) << filled;
  }
}

}  // namespace
}  // namespace bt
