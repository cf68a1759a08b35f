#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/glyph_atlas.h"
#include "engine/ui/widgets.h"

namespace bt {

// What a label asks for, in reference pixels.
struct TextRequest {
  std::string_view text;  // as the game wrote it; drawn in the player's words
  TextFace face = TextFace::Display;
  float size = 48;  // per em
  Vec2 box;         // width and height it must fit in; 0 leaves that side free
  bool wrap = false;
  TextAlign align = TextAlign::Center;
  bool capitals = false;
};

inline TextRequest textRequestOf(const Text& t, Vec2 box) {
  return {t.text, t.face, t.fontSize, box, t.wrap, t.align, t.capitals};
}

// Corners of the glyph quads: reference pixels about the box's centre with y down, and atlas
// coordinates. Six a glyph, two triangles.
struct GlyphVertex {
  float x, y, u, v;
};

struct LaidOutText {
  std::vector<GlyphVertex> vertices;
  float size = 0;  // the size it was set at, at most the one asked for
  int lines = 0;
  Vec2 extent;  // widest line and the lines' height, reference pixels
};

// Sets a text in lines inside its box: explicit line breaks always, breaks between words when
// it wraps, and a smaller size where the asked one would spill out of the box. The work buffers
// are kept, so setting texts again allocates nothing but the result's growth.
class TextSetter {
 public:
  // Share of the box's width a text may fill, so letters never touch a button's edges.
  static constexpr float kFill = 0.94f;
  void set(const TextRequest& request, const FontFace& face, int faceIndex, GlyphAtlas& atlas,
           LaidOutText& out);

 private:
  struct Glyph {
    int index;
    std::uint32_t codepoint;
    float advance;  // ems, with the kerning toward the next glyph
  };
  struct Line {
    std::size_t begin, end;
    float width;  // ems, trailing spaces left out
  };
  void readGlyphs(std::string_view text, const FontFace& face);
  // Lines no wider than `limit` ems where words allow (a negative limit breaks only at '\n').
  void breakLines(float limit);
  float widest() const;

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace bt
