#pragma once
#include <cmath>
#include <string>

#include "engine/core/number_text.h"

namespace bt {

// Amounts as the player reads them: whole values with no decimals and no thousands separators
// (1500, -10); anything else in the shortest form that reads back as the same float.
inline std::string generalNumber(float value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
    return std::to_string(static_cast<long long>(value));
  return shortestText(value);
}

}  // namespace bt
