#pragma once
#include <span>

#include "engine/ui/widgets.h"

namespace bt {

// The game's fonts, compiled into the binary at build time so it finds them wherever it runs.
extern const unsigned char kDisplayFontData[];
extern const std::size_t kDisplayFontSize;
extern const unsigned char kBodyFontData[];
extern const std::size_t kBodyFontSize;

struct EmbeddedFont {
  TextFace face;
  const char* name;
  std::span<const unsigned char> bytes;
};

inline const EmbeddedFont kEmbeddedFonts[] = {
    {TextFace::Display, "Dosis ExtraBold", {kDisplayFontData, kDisplayFontSize}},
    {TextFace::Body, "Cabin SemiBold", {kBodyFontData, kBodyFontSize}},
};

}  // namespace bt
