#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/font_face.h"

namespace bt {

// Where a baked glyph lies in the atlas and where its field sits around the pen.
struct AtlasGlyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, 0 … 1
  float left = 0, top = 0;               // ems from the pen to the field's top-left, y down
  float width = 0, height = 0;           // ems
  bool visible() const { return width > 0; }
};

// One single-channel picture holding the distance fields of every glyph used so far, of all
// faces. A glyph is baked the first time a text needs it and never again; rows filled since the
// last upload are reported so the GPU copy is brought up to date in one go. Only the glyphs the
// texts shown so far use are ever baked: a screen's texts need a few dozen of the hundreds a face
// has, and the arena's first frame fewer than ten.
class GlyphAtlas {
 public:
  // Sides kept off powers of two: a software GL builds one shader variant per kind of texture.
  static constexpr int kWidth = 1000, kHeight = 1000;

  // Null when the atlas is full (the glyph is then left out of the text).
  const AtlasGlyph* glyph(const FontFace& face, int faceIndex, int glyphIndex);

  // The rows filled so far; the rows below are all zero.
  const unsigned char* pixels() const { return pixels_.data(); }
  // Rows [first, end) changed since the last call; empty when nothing did.
  struct Rows {
    int first = 0, end = 0;
  };
  Rows takeChangedRows();
  // Every row that holds a glyph, changed or not.
  Rows filledRows() const { return {0, static_cast<int>(pixels_.size() / kWidth)}; }

 private:
  bool place(int width, int height, int& x, int& y);

  // Only down to the lowest shelf: a screen's texts fill a few rows of the thousand, and a
  // megabyte of zeros is a megabyte of memory all the same.
  std::vector<unsigned char> pixels_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  Rows changed_{kHeight, 0};
};

}  // namespace bt
