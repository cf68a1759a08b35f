/*
 * Looks each request up by its text as written plus its style and box, and on a miss translates
 * it, lays it out and keeps the result. The faces must be open before the first lookup. A change
 * of wording empties the whole store, while the frame counter stamps entries on use and lets stale
 * ones be dropped.
 */
#include "engine/render/text_cache.h"

#include <functional>

#include "engine/render/embedded_fonts.h"

namespace bt {

namespace {
constexpr std::uint64_t kForgetAfterFrames = 240;

std::size_t faceIndex(TextFace face) { return face == TextFace::Body ? 1 : 0; }
}  // namespace

std::size_t TextCache::Hash::operator()(const TextRequest& r) const {
  std::size_t h = std::hash<std::string_view>{}(r.text);
  for (float v : {r.size, r.box.x, r.box.y}) h = h * 1000003u ^ std::hash<float>{}(v);
  for (int v : {int(r.face), int(r.wrap), int(r.align), int(r.capitals)})
    h = h * 1000003u ^ std::size_t(v);
  return h;
}

bool TextCache::open(std::string& whyNot) {
  if (open_) return true;
  for (const EmbeddedFont& font : kEmbeddedFonts)
    if (!faces_[faceIndex(font.face)].open(font.bytes, whyNot)) {
      whyNot += std::string(" (") + font.name + ")";
      return false;
    }
  open_ = true;
  return true;
}

void TextCache::follow(const Wording* wording) {
  // The serial catches a wording whose contents changed while its pointer stayed the same.
  const std::uint64_t serial = wording ? wording->serial() : 0;
  if (wording == wording_ && serial == wordingSerial_) return;
  wording_ = wording;
  wordingSerial_ = serial;
  entries_.clear();
}

const LaidOutText& TextCache::get(const TextRequest& request) {
  auto it = entries_.find(request);
  if (it == entries_.end()) {
    Key key{std::string(request.text),
            request.face,
            request.size,
            request.box,
            request.wrap,
            request.align,
            request.capitals};
    // The key owns a copy of the string, because the request only views the caller's.
    it = entries_.emplace(std::move(key), Entry{}).first;
    std::string drawn = wording_ ? wording_->say(request.text) : std::string(request.text);
    if (request.capitals) drawn = capitalsOf(drawn);
    TextRequest said = request;
    said.text = drawn;
    const std::size_t face = faceIndex(request.face);
    setter_.set(said, faces_[face], static_cast<int>(face), atlas_, it->second.text);
  }
  it->second.lastUsed = frame_;
  return it->second.text;
}

void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // Sweeping every 60th frame means an entry goes 240 to 299 frames after its last use: one
  // stamped 1 survives frame 240 and leaves at 300.
  std::erase_if(entries_,
                [&](auto& kv) { return frame_ - kv.second.lastUsed >= kForgetAfterFrames; });
}

}  // namespace bt
