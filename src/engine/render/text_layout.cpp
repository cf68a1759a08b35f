/*
 * Turns a string into positioned glyph quads. Text is first read into glyphs with advances in ems,
 * then broken into lines, so trying another size only needs new line breaks, not new glyph
 * lookups. Once a size fits, the lines are placed around the box's centre and each visible glyph
 * takes its picture from the atlas.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace bt {

namespace {

bool isSpace(std::uint32_t cp) { return cp == ' ' || cp == '\t'; }

// How many wrapping tries a text gets, each a little smaller, before it is squeezed to fit.
constexpr int kShrinkSteps = 12;
// Twelve steps of 0.93 leave about 42% of the asked size, so 48 can fall to about 20 before
// squeezing.
constexpr float kShrinkStep = 0.93f;

}  // namespace

void TextSetter::readGlyphs(std::string_view text, const FontFace& face) {
  glyphs_.clear();
  for (std::size_t at = 0; at < text.size();) {
    const std::uint32_t cp = utf8::next(text, at);
    if (cp == '\r') continue;
    // A line break stays in the list as a marker with no advance; breakLines() ends a line on it.
    const int index = cp == '\n' ? 0 : face.glyphFor(cp);
    glyphs_.push_back({index, cp, cp == '\n' ? 0 : face.advance(index)});
  }
  // Writing the bound as k + 1 keeps an empty list from wrapping the unsigned size below zero.
  for (std::size_t k = 0; k + 1 < glyphs_.size(); ++k)
    if (glyphs_[k].codepoint != '\n' && glyphs_[k + 1].codepoint != '\n')
      glyphs_[k].advance += face.kerning(glyphs_[k].index, glyphs_[k + 1].index);
}

// Greedy: each line takes glyphs until one would pass the limit, then falls back to the last
// space. A word with no space before it on its line stays whole and may exceed the limit.
void TextSetter::breakLines(float limit) {
  lines_.clear();
  std::size_t begin = 0;
  // The <= gives an empty text one empty line, and a text ending in a line break a last empty one.
  while (begin <= glyphs_.size()) {
    float width = 0, inked = 0, inkedAtBreak = 0;
    std::size_t end = begin, breakAt = 0;
    bool hasBreak = false;
    for (; end < glyphs_.size() && glyphs_[end].codepoint != '\n'; ++end) {
      const Glyph& g = glyphs_[end];
      if (isSpace(g.codepoint)) {
        hasBreak = true;
        breakAt = end;
        inkedAtBreak = inked;
      } else if (limit >= 0 && hasBreak && width + g.advance > limit) {
        break;
      }
      width += g.advance;
      if (!isSpace(g.codepoint)) inked = width;
    }
    const bool wrapped = end < glyphs_.size() && glyphs_[end].codepoint != '\n';
    if (wrapped) {
      // With advances of 1 and a limit of 4, "aa bb" stops at the second b, giving a line of "aa",
      // 2 wide, and restarting at the first b.
      lines_.push_back({begin, breakAt, inkedAtBreak});
      begin = breakAt + 1;
      while (begin < glyphs_.size() && isSpace(glyphs_[begin].codepoint)) ++begin;
      continue;
    }
    lines_.push_back({begin, end, inked});
    begin = end + 1;  // past the line break, or past the end
  }
}

float TextSetter::widest() const {
  float w = 0;
  for (const Line& line : lines_) w = std::max(w, line.width);
  return w;
}

void TextSetter::set(const TextRequest& request, const FontFace& face, int faceIndex,
                     GlyphAtlas& atlas, LaidOutText& out) {
  readGlyphs(request.text, face);
  const float lineEms = face.ascent() + face.descent() + face.lineGap();
  const float room = request.box.x > 0 ? request.box.x * kFill : -1;
  float size = request.size;
  const auto fitsHigh = [&] {
    // The last line's gap is not counted. A single line passes whatever its height, so only the
    // width can shrink it.
    const float high = (float(lines_.size()) * lineEms - face.lineGap()) * size;
    return request.box.y <= 0 || lines_.size() < 2 || high <= request.box.y;
  };
  breakLines(request.wrap && room > 0 ? room / size : -1);
  for (int step = 0; request.wrap && room > 0 && step < kShrinkSteps; ++step) {
    if (widest() * size <= room && fitsHigh()) break;
    size *= kShrinkStep;
    // A smaller size fits more ems across the same room, so the lines must be broken afresh.
    breakLines(room / size);
  }
  // Whatever still spills is squeezed to the box: one line that is too long, or too many.
  if (room > 0 && widest() * size > room) size = room / widest();
  // The breaks are kept here, and as this only lowers the size, the width still fits.
  if (!fitsHigh()) size = request.box.y / (float(lines_.size()) * lineEms - face.lineGap());

  out.vertices.clear();
  out.size = size;
  out.lines = static_cast<int>(lines_.size());
  const float lineHeight = lineEms * size;
  const float blockHeight = float(lines_.size()) * lineHeight - face.lineGap() * size;
  out.extent = {widest() * size, blockHeight};
  // Y runs down from the box's centre, so the first baseline lies one ascent below the block's
  // top.
  float baseline = -blockHeight * 0.5f + face.ascent() * size;
  for (const Line& line : lines_) {
    const float width = line.width * size;
    float pen = -width * 0.5f;
    if (request.align == TextAlign::Left) pen = -request.box.x * 0.5f;
    if (request.align == TextAlign::Right) pen = request.box.x * 0.5f - width;
    for (std::size_t k = line.begin; k < line.end; ++k) {
      const Glyph& g = glyphs_[k];
      const AtlasGlyph* a = atlas.glyph(face, faceIndex, g.index);
      if (a && a->visible()) {
        const float x0 = pen + a->left * size, y0 = baseline + a->top * size;
        const float x1 = x0 + a->width * size, y1 = y0 + a->height * size;
        const GlyphVertex tl{x0, y0, a->u0, a->v0}, tr{x1, y0, a->u1, a->v0},
            bl{x0, y1, a->u0, a->v1}, br{x1, y1, a->u1, a->v1};
        for (const GlyphVertex& v : {tl, tr, br, tl, br, bl}) out.vertices.push_back(v);
      }
      // Glyphs without a picture, such as spaces, still move the pen.
      pen += g.advance * size;
    }
    baseline += lineHeight;
  }
}

}  // namespace bt
