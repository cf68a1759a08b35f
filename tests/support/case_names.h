#pragma once
// Names for parameterised cases, so that ctest and a failure say "Arena3" or "Load0_90" rather
// than "/7" and a dump of the case's bytes. Test names take letters, digits and '_' only.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace bt::test {

// For a case that is an arena's number.
inline std::string arenaName(const ::testing::TestParamInfo<int>& info) {
  return "Arena" + std::to_string(info.param);
}

// The letters and digits of a label: "Cross Winner" is "CrossWinner".
inline std::string identifier(std::string_view label) {
  std::string name;
  for (const char c : label)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

// A fraction with `decimals` places and '_' for the point: 0.125 is "0_125".
inline std::string decimalName(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string name(text);
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
}

}  // namespace bt::test
