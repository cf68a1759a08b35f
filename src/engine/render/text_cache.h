#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/wording.h"
#include "engine/render/font_face.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_layout.h"

namespace bt {

// The game's faces, their shared glyph atlas and every text set lately, in the player's words. A
// text is set again only when its string, face, size, box or alignment changes, or the words do;
// one that has not been drawn for a while is forgotten, so a counting label does not pile up
// layouts. No GL here: the atlas' pixels are the renderer's to upload.
class TextCache {
 public:
  // Opens the faces; again once they are open, does nothing.
  bool open(std::string& whyNot);
  // The words texts are said in from now on (null: as written); what was set in others is set
  // again. The wording must outlive the cache's use of it.
  void follow(const Wording* wording);
  const LaidOutText& get(const TextRequest& request);
  // Call once a frame: forgets what has not been drawn lately.
  void endFrame();
  std::size_t size() const { return entries_.size(); }
  GlyphAtlas& atlas() { return atlas_; }

 private:
  struct Key {
    std::string text;
    TextFace face;
    float size;
    Vec2 box;
    bool wrap;
    TextAlign align;
    bool capitals;
  };
  static TextRequest view(const Key& k) {
    return {k.text, k.face, k.size, k.box, k.wrap, k.align, k.capitals};
  }
  static const TextRequest& view(const TextRequest& r) { return r; }
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const TextRequest& r) const;
    std::size_t operator()(const Key& k) const { return (*this)(view(k)); }
  };
  struct Equal {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const TextRequest& x = view(a);
      const TextRequest& y = view(b);
      return x.text == y.text && x.face == y.face && x.size == y.size && x.box == y.box &&
             x.wrap == y.wrap && x.align == y.align && x.capitals == y.capitals;
    }
  };
  struct Entry {
    LaidOutText text;
    std::uint64_t lastUsed = 0;
  };

  std::array<FontFace, 2> faces_;  // by TextFace
  GlyphAtlas atlas_;
  TextSetter setter_;
  std::unordered_map<Key, Entry, Hash, Equal> entries_;
  std::uint64_t frame_ = 0;
  const Wording* wording_ = nullptr;
  std::uint64_t wordingSerial_ = 0;
  bool open_ = false;
};

}  // namespace bt
