// The page embeds its fonts cut down to the glyphs of the game's languages. Every letter those
// languages write, and every one of every label, must still be there, drawn, spaced and kerned
// exactly as the whole font does it, or the page would show a "?" or a text set differently from
// the desktop's.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/render/font_face.h"
#include "game/words/label_words.h"

namespace bt {
namespace {

struct FontPair {
  const char* name;
  const char* whole;
  const char* cut;
};

const FontPair kFonts[] = {
    {"Display", BLOCKTOE_DISPLAY_FONT_FILE, BLOCKTOE_DISPLAY_FONT_SUBSET},
    {"Body", BLOCKTOE_BODY_FONT_FILE, BLOCKTOE_BODY_FONT_SUBSET},
};

struct Span {
  std::uint32_t first, last;
};

// What English, Italian, Spanish, French, German and Portuguese texts are written with: printable
// ASCII, Latin-1's signs and letters, the French ligatures and capital y with diaeresis, quotes,
// dashes, the bullet, the ellipsis, guillemets, the euro and the minus sign.
const Span kKept[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},     {0x152, 0x153},   {0x178, 0x178},
    {0x2013, 0x2014}, {0x2018, 0x201E}, {0x2022, 0x2022}, {0x2026, 0x2026},
    {0x2039, 0x203A}, {0x20AC, 0x20AC}, {0x2212, 0x2212},
};

// Pairs kerned against each other: both cases of the letters, with the accented ones the languages
// add, the digits and the signs that stand beside them most.
const char32_t kKerned[] =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;'\"!?-()"
    U"ÀÁÂÄÇÈÉÊÎÑÒÓÔÖÙÚÜàáâãäçèéêëíîïñòóôõöùúûüÿßœŒ«»‘’“”„–—…€";

std::vector<unsigned char> bytesOf(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FontSubset : public ::testing::TestWithParam<FontPair> {
 protected:
  void SetUp() override {
    wholeBytes_ = bytesOf(GetParam().whole);
    cutBytes_ = bytesOf(GetParam().cut);
    std::string whyNot;
    ASSERT_TRUE(whole_.open(wholeBytes_, whyNot)) << GetParam().whole << ": " << whyNot;
    ASSERT_TRUE(cut_.open(cutBytes_, whyNot)) << GetParam().cut << ": " << whyNot;
  }
  std::vector<unsigned char> wholeBytes_, cutBytes_;
  FontFace whole_, cut_;
};

TEST_P(FontSubset, IsSmallerThanTheWholeFont) {
  EXPECT_LT(cutBytes_.size(), wholeBytes_.size() * 3 / 4);
}

TEST_P(FontSubset, KeepsEveryCharacterOfTheLanguagesDrawnAsTheWholeFontDrawsIt) {
  EXPECT_FLOAT_EQ(cut_.ascent(), whole_.ascent());
  EXPECT_FLOAT_EQ(cut_.descent(), whole_.descent());
  EXPECT_FLOAT_EQ(cut_.lineGap(), whole_.lineGap());
  const int missing = cut_.glyphFor('?');
  for (const Span& span : kKept) {
    for (std::uint32_t c = span.first; c <= span.last; ++c) {
      const int w = whole_.glyphFor(c), k = cut_.glyphFor(c);
      if (w == whole_.glyphFor('?') && c != '?') continue;  // not in the font to begin with
      ASSERT_TRUE(k != missing || c == '?') << "U+" << std::hex << c << " was cut";
      EXPECT_FLOAT_EQ(cut_.advance(k), whole_.advance(w)) << "U+" << std::hex << c;
      const GlyphField a = whole_.bake(w), b = cut_.bake(k);
      EXPECT_EQ(b.width, a.width) << "U+" << std::hex << c;
      EXPECT_EQ(b.height, a.height) << "U+" << std::hex << c;
      EXPECT_FLOAT_EQ(b.left, a.left) << "U+" << std::hex << c;
      EXPECT_FLOAT_EQ(b.top, a.top) << "U+" << std::hex << c;
      EXPECT_TRUE(b.values == a.values) << "U+" << std::hex << c << " is drawn differently";
    }
  }
}

TEST_P(FontSubset, KernsEveryPairAsTheWholeFontDoes) {
  for (const char32_t left : kKerned) {
    if (!left) break;
    for (const char32_t right : kKerned) {
      if (!right) break;
      EXPECT_FLOAT_EQ(cut_.kerning(cut_.glyphFor(left), cut_.glyphFor(right)),
                      whole_.kerning(whole_.glyphFor(left), whole_.glyphFor(right)))
          << "U+" << std::hex << std::uint32_t(left) << " U+" << std::uint32_t(right);
    }
  }
}

TEST_P(FontSubset, DrawsEveryLetterOfEveryLabelInEveryLanguage) {
  const int missing = cut_.glyphFor('?');
  for (const LabelWords& label : kLabelWords) {
    std::vector<std::string_view> texts{label.english};
    texts.insert(texts.end(), label.others.begin(), label.others.end());
    for (const std::string_view text : texts) {
      for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t c = utf8::next(text, at);
        EXPECT_TRUE(c == '?' || cut_.glyphFor(c) != missing)
            << "U+" << std::hex << c << " of \"" << text << "\" is not in the page's font";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontSubset, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt
