#pragma once
#include <cstdint>
#include <cstring>

namespace bt {

// A float's bit pattern and back, where std::bit_cast is not yet in every standard library.
inline std::uint32_t floatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline float floatFromBits(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace bt
