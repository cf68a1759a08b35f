#include <cstdint>

#include "engine/core/utf8.h"
#include "engine/ui/widgets.h"

namespace bt {

namespace {

// The capital of a letter of Western European text; the letter itself where it has none.
std::uint32_t capitalOf(std::uint32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 'a' + 'A';
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;  // à … þ, not ÷
  if (cp == 0xFF) return 0x178;                                  // ÿ
  if (cp == 0x153) return 0x152;                                 // œ
  return cp;
}

}  // namespace

std::string capitalsOf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t from = at;
    const std::uint32_t cp = utf8::next(text, at);
    if (cp == utf8::kReplacement) {
      out.append(text.substr(from, at - from));  // broken bytes stay as they were
    } else if (cp == 0xDF) {
      out += "SS";  // the sharp s has no capital in the fonts, and is written so in capitals
    } else {
      utf8::append(out, capitalOf(cp));
    }
  }
  return out;
}

}  // namespace bt
