// Glyphs baked ahead on workers come out as the ones baked when a text first needs them: the
// same fields, placed in the atlas in the same order, so every text is drawn as before.
#include "engine/render/glyph_bakery.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/embedded_fonts.h"
#include "engine/render/text_cache.h"

namespace bt {
namespace {

// Both faces; letters, digits and signs baked ahead, and some that never are.
const TextRequest kTexts[] = {
    {"Blocktoe", TextFace::Display, 96, {}, false, TextAlign::Center},
    {"Coins: 1,250 (+30%)", TextFace::Body, 40, {600, 0}, true, TextAlign::Left},
    {"Caff\xC3\xA8 \xC3\x97 2\xE2\x80\xA6", TextFace::Display, 48, {}, false, TextAlign::Right},
    {"{[<~@#$&*_|>]}", TextFace::Body, 30, {}, false, TextAlign::Center},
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
                        std::size_t(GlyphAtlas::kWidth) * GlyphAtlas::kHeight),
            0);
}

// Each field is handed over once; a glyph outside the common ones, or a face that does not
// exist, has none to hand over.
TEST(GlyphBakery, HandsOverEachCommonFieldOnce) {
  std::string whyNot;
  FontFace display, body;
  ASSERT_TRUE(display.open(kEmbeddedFonts[0].bytes, whyNot)) << whyNot;
  ASSERT_TRUE(body.open(kEmbeddedFonts[1].bytes, whyNot)) << whyNot;
  GlyphBakery bakery;
  bakery.start({&display, &body});
  const int a = body.glyphFor('A');
  const auto field = bakery.take(1, a);
  ASSERT_TRUE(field.has_value());
  const GlyphField expected = body.bake(a);
  EXPECT_EQ(field->width, expected.width);
  EXPECT_EQ(field->height, expected.height);
  EXPECT_EQ(field->values, expected.values);
  EXPECT_FALSE(bakery.take(1, a).has_value());
  EXPECT_TRUE(bakery.take(0, display.glyphFor('A')).has_value());
  EXPECT_FALSE(bakery.take(0, display.glyphFor(0xE8)).has_value());
  EXPECT_FALSE(bakery.take(2, a).has_value());
  EXPECT_FALSE(bakery.take(-1, a).has_value());
}

}  // namespace
}  // namespace bt
