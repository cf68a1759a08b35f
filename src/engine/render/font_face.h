#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace bt {

// A signed distance field of one glyph: 0.5 on the outline, more inside, less outside, over a
// margin of `kSdfSpread` bake pixels around the outline.
struct GlyphField {
  int width = 0, height = 0;
  float left = 0, top = 0;  // bake pixels from the pen to the field's top-left corner, y down
  std::vector<unsigned char> values;
};

// One TrueType or OpenType font read from memory: metrics in ems and glyph fields baked at a
// fixed size, so one bake serves every size on screen.
class FontFace {
 public:
  static constexpr float kBakeEm = 40;   // pixels per em of the baked fields
  static constexpr int kSdfSpread = 6;   // bake pixels of distance the field holds each side
  static constexpr int kOversample = 3;  // outline pixels a bake pixel is measured from, a side
  FontFace();
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The bytes must outlive the face; they are the embedded fonts, so they do.
  bool open(std::span<const unsigned char> bytes, std::string& whyNot);
  // The glyph a code point is drawn with; a missing one falls back to "?".
  int glyphFor(std::uint32_t codepoint) const;
  // Whether the face draws the code point itself rather than the "?" of a missing one.
  bool hasGlyph(std::uint32_t codepoint) const;
  float advance(int glyph) const;             // ems
  float kerning(int left, int right) const;   // ems, added between the two
  float ascent() const { return ascent_; }    // ems above the baseline
  float descent() const { return descent_; }  // ems below it (positive)
  float lineGap() const { return lineGap_; }
  // Empty values for a glyph with no outline (a space).
  GlyphField bake(int glyph) const;

 private:
  struct Info;
  std::unique_ptr<Info> info_;
  float emPerUnit_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace bt
