#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl.h"

typedef struct _TTF_Font TTF_Font;

namespace bt {

struct TextTexture {
  GLuint texture = 0;
  int width = 0, height = 0;  // pixels
};

// Rendered texts as textures, made once per content, pixel size and wrap width and reused while
// they are drawn. Texts not drawn for a while are dropped, so a counting label does not pile up
// textures.
class TextCache {
 public:
  TextCache() = default;
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool open(std::string& whyNot);
  // White text with alpha, to be tinted when drawn; null for an empty text.
  const TextTexture* get(std::string_view text, int pixelSize, int wrapWidth, int centred);
  // Call once a frame: forgets what has not been drawn lately.
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    std::string text;
    int pixelSize, wrapWidth, centred;
  };
  struct KeyView {
    std::string_view text;
    int pixelSize, wrapWidth, centred;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const {
      return (*this)(KeyView{k.text, k.pixelSize, k.wrapWidth, k.centred});
    }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView view(const Key& k) { return {k.text, k.pixelSize, k.wrapWidth, k.centred}; }
    static KeyView view(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = view(a), y = view(b);
      return x.text == y.text && x.pixelSize == y.pixelSize && x.wrapWidth == y.wrapWidth &&
             x.centred == y.centred;
    }
  };
  struct Entry {
    TextTexture texture;
    std::uint64_t lastUsed = 0;
  };
  TextTexture render(std::string_view text, int pixelSize, int wrapWidth, int centred);

  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  std::unordered_map<Key, Entry, Hash, Equal> entries_;
  std::uint64_t frame_ = 0;
  std::string scratch_;  // null-terminated copy for the C API
};

}  // namespace bt
