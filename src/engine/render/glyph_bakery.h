#pragma once
#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <unordered_map>

#include "engine/render/font_face.h"

namespace bt {

// Glyph fields baked on workers before any text asks for them: the printable ASCII of each face,
// which nearly every label is made of. A GL driver's start keeps the main thread busy for tens of
// milliseconds while the other cores wait; baking there takes the fields off the first frame's
// path. The fields are the ones a bake on demand makes; the atlas still places each when a text
// first needs it, so the atlas comes out the same.
class GlyphBakery {
 public:
  static constexpr std::size_t kFaces = 2;
  // The faces are read by the workers: they must stay open and unchanged while the bakery lives.
  // Does nothing where work ahead would only run when first asked for (a build without threads).
  void start(const std::array<const FontFace*, kFaces>& faces);
  // The field baked ahead for `glyph` of face `faceIndex`, handed over once; none when it was not
  // among them. The first question to a face waits for its worker.
  std::optional<GlyphField> take(int faceIndex, int glyph);

 private:
  using Fields = std::unordered_map<int, GlyphField>;  // by glyph index
  struct Face {
    std::future<Fields> baking;
    Fields fields;
  };
  std::array<Face, kFaces> faces_;
};

}  // namespace bt
