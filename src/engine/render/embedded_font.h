#pragma once
#include <cstddef>

namespace bt {

// The game's TrueType font, compiled into the binary at build time.
extern const unsigned char kEmbeddedFont[];
extern const std::size_t kEmbeddedFontSize;

}  // namespace bt
