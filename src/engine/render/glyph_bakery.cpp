#include "engine/render/glyph_bakery.h"

#include <exception>
#include <string_view>

#include "engine/core/work_ahead.h"

namespace bt {

namespace {

constexpr std::string_view kAhead = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-:!?.,%/";

std::unordered_map<int, GlyphField> bakeAhead(const FontFace* face) {
  std::unordered_map<int, GlyphField> fields;
  for (const char c : kAhead) {
    const int glyph = face->glyphFor(static_cast<unsigned char>(c));
    if (!fields.contains(glyph)) fields.emplace(glyph, face->bake(glyph));
  }
  return fields;
}

}  // namespace

void GlyphBakery::start(const FontFace& face, int faceIndex) {
  if constexpr (kWorkAhead != std::launch::async) return;
  if (baking_.valid() || faceIndex_ >= 0) return;
  try {
    baking_ = std::async(std::launch::async, bakeAhead, &face);
    faceIndex_ = faceIndex;
  } catch (const std::exception&) {
    // No thread to spare: every glyph is baked when a text first needs it.
  }
}

std::optional<GlyphField> GlyphBakery::take(int faceIndex, int glyph) {
  if (faceIndex != faceIndex_) return std::nullopt;
  if (baking_.valid()) {
    try {
      fields_ = baking_.get();
    } catch (const std::exception&) {
      // Out of memory on the worker: the glyphs are baked on demand instead.
    }
  }
  const auto found = fields_.find(glyph);
  if (found == fields_.end()) return std::nullopt;
  GlyphField field = std::move(found->second);
  fields_.erase(found);
  return field;
}

}  // namespace bt
