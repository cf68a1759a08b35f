// Every letter of every label in every language is drawn by both faces the game embeds, in
// capitals as well (a label may be shown in them), so no word of any language turns into the
// "?" of a missing glyph whichever face sets it; and the glyphs of all of them fit the atlas at
// once, so none is left out of a text when a player goes through the languages in one run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/render/embedded_fonts.h"
#include "engine/render/text_cache.h"
#include "game/words/words.h"

namespace bt {
namespace {

// Every text the languages put on screen: each row's words, their capitals, the languages'
// names, and the digits that stand in for {}.
std::vector<std::string> everyTextShown() {
  std::vector<std::string> texts{"0123456789"};
  const auto add = [&](std::string_view text) {
    texts.emplace_back(text);
    texts.push_back(capitalsOf(text));
  };
  for (const LabelWords& row : kLabelWords) {
    add(row.english);
    for (const std::string_view words : row.others) add(words);
  }
  for (const LanguageInfo& l : kLanguages) add(l.name);
  return texts;
}

std::set<std::uint32_t> codePointsOf(const std::vector<std::string>& texts) {
  std::set<std::uint32_t> points;
  for (const std::string& text : texts)
    for (std::size_t at = 0; at < text.size();) points.insert(utf8::next(text, at));
  return points;
}

TEST(LabelFonts, BothFacesDrawEveryLetterOfEveryLanguage) {
  const std::set<std::uint32_t> points = codePointsOf(everyTextShown());
  EXPECT_FALSE(points.count(utf8::kReplacement) > 0) << "a label is no UTF-8";
  for (const EmbeddedFont& font : kEmbeddedFonts) {
    FontFace face;
    std::string whyNot;
    ASSERT_TRUE(face.open(font.bytes, whyNot)) << font.name << ": " << whyNot;
    for (const std::uint32_t cp : points) {
      std::string letter;
      utf8::append(letter, cp);
      EXPECT_TRUE(face.hasGlyph(cp))
          << font.name << " has no glyph for U+" << std::hex << cp << " (" << letter << ")";
    }
  }
}

// Set together in one cache, as one run that visits every language would: each text gets one
// quad for each letter it inks (none for a space), so no glyph was left out of a full atlas.
TEST(LabelFonts, TheGlyphsOfEveryLanguageFitTheAtlasTogether) {
  TextCache texts;
  std::string whyNot;
  ASSERT_TRUE(texts.open(whyNot)) << whyNot;
  for (const std::string& text : everyTextShown())
    for (const TextFace face : {TextFace::Display, TextFace::Body}) {
      int inked = 0;
      for (std::size_t at = 0; at < text.size();) inked += utf8::next(text, at) != ' ';
      const LaidOutText& laid = texts.get({text, face, 48, {}, false, TextAlign::Center});
      EXPECT_EQ(laid.vertices.size(), std::size_t(inked) * 6) << text;
    }
}

}  // namespace
}  // namespace bt
