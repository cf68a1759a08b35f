/*
 * An RGBA colour, opaque white by default; multiplying tints each channel, alpha included.
 */
#pragma once

namespace bt {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color, Color) = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

}  // namespace bt
