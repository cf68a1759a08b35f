// Glyphs baked ahead on a worker come out as the ones baked when a text first needs them: the
// same fields, placed in the atlas in the same order, so every text is drawn as before.
#include "engine/render/glyph_bakery.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/embedded_fonts.h"
#include "engine/render/text_cache.h"

namespace bt {
namespace {

// Both faces; capitals, digits and signs baked ahead, and letters that never are.
const TextRequest kTexts[] = {
    {"BLOCKTOE Blocktoe", TextFace::Display, 96, {}, false, TextAlign::Center},
    {"Coins: 1,250 (+30%)", TextFace::Body, 40, {600, 0}, true, TextAlign::Left},
    {"Caff\xC3\xA8 \xC3\x97 2\xE2\x80\xA6", TextFace::Display, 48, {}, false, TextAlign::Right},
    {"{[<~@#$&*_|>]}", TextFace::Body, 30, {}, false, TextAlign::Center},
    {"NEW GAME: 1,250 +30% (2/3)!", TextFace::Display, 64, {}, false, TextAlign::Center},
};

TEST(GlyphBakery, TextsSetFromGlyphsBakedAheadMatchThoseBakedOnDemand) {
  TextCache onDemand, ahead;
  std::string whyNot;
  ASSERT_TRUE(onDemand.open(whyNot)) << whyNot;
  ASSERT_TRUE(ahead.open(whyNot)) << whyNot;
  ahead.bakeAhead();
  for (const TextRequest& request : kTexts) {
    const LaidOutText& a = onDemand.get(request);
    const LaidOutText& b = ahead.get(request);
    ASSERT_EQ(a.vertices.size(), b.vertices.size()) << request.text;
    EXPECT_EQ(
        std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(GlyphVertex)),
        0)
        << request.text;
  }
  const GlyphAtlas::Rows rowsA = onDemand.atlas().takeChangedRows();
  const GlyphAtlas::Rows rowsB = ahead.atlas().takeChangedRows();
  EXPECT_EQ(rowsA.first, rowsB.first);
  EXPECT_EQ(rowsA.end, rowsB.end);
  EXPECT_EQ(std::memcmp(onDemand.atlas().pixels(), ahead.atlas().pixels(),
                        std::size_t(GlyphAtlas::kWidth) * std::size_t(rowsA.end)),
            0);
}

// Each field is handed over once; a glyph outside the common ones, or another face, has none to
// hand over.
TEST(GlyphBakery, HandsOverEachCommonFieldOnce) {
  std::string whyNot;
  FontFace display;
  ASSERT_TRUE(display.open(kEmbeddedFonts[0].bytes, whyNot)) << whyNot;
  GlyphBakery bakery;
  bakery.start(display, 0);
  const int a = display.glyphFor('A');
  const auto field = bakery.take(0, a);
  ASSERT_TRUE(field.has_value());
  const GlyphField expected = display.bake(a);
  EXPECT_EQ(field->width, expected.width);
  EXPECT_EQ(field->height, expected.height);
  EXPECT_EQ(field->values, expected.values);
  EXPECT_FALSE(bakery.take(0, a).has_value());
  EXPECT_TRUE(bakery.take(0, display.glyphFor('7')).has_value());
  EXPECT_FALSE(bakery.take(0, display.glyphFor('a')).has_value());
  EXPECT_FALSE(bakery.take(1, display.glyphFor('B')).has_value());
}

}  // namespace
}  // namespace bt
