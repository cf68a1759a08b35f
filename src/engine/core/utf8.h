#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bt::utf8 {

inline constexpr std::uint32_t kReplacement = 0xFFFD;

// The code point at `at` of UTF-8 text, moving `at` past it; a broken sequence reads as one
// replacement character and moves past its first byte only, so the text after it still reads.
inline std::uint32_t next(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const std::size_t leadAt = at;
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || leadAt + 1 + std::size_t(extra) > text.size()) return kReplacement;
  std::uint32_t cp = lead & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(leadAt + std::size_t(k)) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(leadAt + std::size_t(k)) & 0x3Fu);
  }
  at = leadAt + 1 + std::size_t(extra);
  return cp;
}

inline void append(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace bt::utf8
