#pragma once
#include <future>
#include <optional>
#include <unordered_map>

#include "engine/render/font_face.h"

namespace bt {

// Glyph fields baked on a worker before any text asks for them: the capitals, digits and signs
// that titles, buttons and numbers are written with, which is every letter the first screens
// show. A GL driver's start keeps the main thread busy for tens of milliseconds while the other
// cores wait; baking there takes the fields off the first frame's path. The fields are the ones a
// bake on demand makes; the atlas still places each when a text first needs it, so the atlas
// comes out the same.
class GlyphBakery {
 public:
  // The face is read by the worker: it must stay open and unchanged while the bakery lives. Does
  // nothing where work ahead would only run when first asked for (a build without threads).
  void start(const FontFace& face, int faceIndex);
  // The field baked ahead for `glyph` of face `faceIndex`, handed over once; none when it was not
  // among them. The first question waits for the worker.
  std::optional<GlyphField> take(int faceIndex, int glyph);

 private:
  std::future<std::unordered_map<int, GlyphField>> baking_;
  std::unordered_map<int, GlyphField> fields_;  // by glyph index
  int faceIndex_ = -1;
};

}  // namespace bt
