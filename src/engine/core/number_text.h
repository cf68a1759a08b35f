#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bt {

// Floating-point numbers to and from text, the same on every standard library (the browser
// toolchain's has no floating-point to_chars or from_chars).

// The shortest text that reads back as the same value, in the plain style of std::to_chars:
// fixed or scientific, whichever is shorter, fixed on a tie (1500, 0.25, 1e+20, 1.5e-07, -0, inf).
std::string shortestText(float value);
std::string shortestText(double value);

// The whole of text as a number, in std::from_chars' general grammar: an optional minus, digits
// with an optional point and exponent, or inf, infinity, nan. Nothing else is accepted: no
// leading plus or space, no hex, nothing left over; a value too large or too small for the type
// is absent too.
std::optional<float> readFloat(std::string_view text);
std::optional<double> readDouble(std::string_view text);

}  // namespace bt
