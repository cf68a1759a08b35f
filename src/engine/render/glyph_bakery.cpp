#include "engine/render/glyph_bakery.h"

#include <exception>
#include <system_error>

#include "engine/core/work_ahead.h"

namespace bt {

namespace {

// From '!' to '~': a space has no outline to bake.
constexpr std::uint32_t kFirstAhead = 0x21, kLastAhead = 0x7E;

std::unordered_map<int, GlyphField> bakeAhead(const FontFace* face) {
  std::unordered_map<int, GlyphField> fields;
  for (std::uint32_t cp = kFirstAhead; cp <= kLastAhead; ++cp) {
    const int glyph = face->glyphFor(cp);
    if (!fields.contains(glyph)) fields.emplace(glyph, face->bake(glyph));
  }
  return fields;
}

}  // namespace

void GlyphBakery::start(const std::array<const FontFace*, kFaces>& faces) {
  if constexpr (kWorkAhead != std::launch::async) return;
  for (std::size_t k = 0; k < kFaces; ++k) {
    if (faces_[k].baking.valid()) continue;
    try {
      faces_[k].baking = std::async(std::launch::async, bakeAhead, faces[k]);
    } catch (const std::system_error&) {
      // No thread to spare: every glyph is baked when a text first needs it.
    }
  }
}

std::optional<GlyphField> GlyphBakery::take(int faceIndex, int glyph) {
  if (faceIndex < 0 || std::size_t(faceIndex) >= kFaces) return std::nullopt;
  Face& face = faces_[std::size_t(faceIndex)];
  if (face.baking.valid()) {
    try {
      face.fields = face.baking.get();
    } catch (const std::exception&) {
      // Out of memory on the worker: the glyphs are baked on demand instead.
    }
  }
  const auto found = face.fields.find(glyph);
  if (found == face.fields.end()) return std::nullopt;
  GlyphField field = std::move(found->second);
  face.fields.erase(found);
  return field;
}

}  // namespace bt
