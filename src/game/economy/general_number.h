#pragma once
#include <charconv>
#include <cmath>
#include <string>

namespace bt {

// Amounts as the player reads them: whole values with no decimals and no thousands separators
// (1500, -10); anything else in the shortest form that reads back as the same float.
inline std::string generalNumber(float value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
    return std::to_string(static_cast<long long>(value));
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

}  // namespace bt
