#include "engine/render/text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/render/embedded_font.h"

namespace bt {

namespace {
constexpr std::uint64_t kForgetAfterFrames = 240;
constexpr int kMaxPixelSize = 512;

// A software GL builds a shader variant for each kind of texture it samples, and a side that is a
// power of two is another kind: on a first start every such variant costs about 50 ms. Texts are
// given a transparent extra row or column where needed, so the UI samples one kind only.
int awayFromPowerOfTwo(int side) { return (side & (side - 1)) == 0 ? side + 1 : side; }

}  // namespace

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  for (int v : {k.pixelSize, k.wrapWidth, k.centred})
    h = h * 1000003u ^ static_cast<std::size_t>(v);
  return h;
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture.texture);
  if (font_) TTF_CloseFont(font_);
  if (TTF_WasInit()) TTF_Quit();
}

bool TextCache::open(std::string& whyNot) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    whyNot = TTF_GetError();
    return false;
  }
  SDL_RWops* data = SDL_RWFromConstMem(kEmbeddedFont, static_cast<int>(kEmbeddedFontSize));
  font_ = data ? TTF_OpenFontRW(data, 1, 48) : nullptr;
  if (!font_) {
    whyNot = std::string("the embedded font does not open: ") + TTF_GetError();
    return false;
  }
  fontSize_ = 48;
  return true;
}

TextTexture TextCache::render(std::string_view text, int pixelSize, int wrapWidth, int centred) {
  if (pixelSize != fontSize_) {
    TTF_SetFontSize(font_, pixelSize);
    fontSize_ = pixelSize;
  }
  TTF_SetFontWrappedAlign(font_, centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
  scratch_.assign(text);
  SDL_Surface* glyphs =
      TTF_RenderUTF8_Blended_Wrapped(font_, scratch_.c_str(), SDL_Color{255, 255, 255, 255},
                                     static_cast<Uint32>(std::max(0, wrapWidth)));
  if (!glyphs) return {};
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(
      0, awayFromPowerOfTwo(glyphs->w), awayFromPowerOfTwo(glyphs->h), 32, SDL_PIXELFORMAT_RGBA32);
  if (rgba) {
    SDL_SetSurfaceBlendMode(glyphs,
                            SDL_BLENDMODE_NONE);  // copied as they are, the rest stays clear
    SDL_FillRect(rgba, nullptr, 0);
    if (SDL_BlitSurface(glyphs, nullptr, rgba, nullptr) != 0) {
      SDL_FreeSurface(rgba);
      rgba = nullptr;
    }
  }
  SDL_FreeSurface(glyphs);
  if (!rgba) return {};
  TextTexture t{0, rgba->w, rgba->h};
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  setLinearClampSampling();
  SDL_FreeSurface(rgba);
  return t;
}

const TextTexture* TextCache::get(std::string_view text, int pixelSize, int wrapWidth,
                                  int centred) {
  if (text.empty() || !font_) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
  const KeyView key{text, pixelSize, wrapWidth, centred};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e{render(text, pixelSize, wrapWidth, centred), frame_};
    it = entries_.emplace(Key{std::string(text), pixelSize, wrapWidth, centred}, e).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture.texture ? &it->second.texture : nullptr;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(entries_, [&](auto& kv) {
    if (frame_ - kv.second.lastUsed < kForgetAfterFrames) return false;
    glDeleteTextures(1, &kv.second.texture.texture);
    return true;
  });
}

}  // namespace bt
