#pragma once
#include <cmath>
#include <cstdint>
#include <random>

namespace bt {

// The one random source of a run, seedable so scripted runs repeat. The generator is fully
// specified by the standard, but the standard's distributions are not, so each standard library
// turns the same seed into other numbers: the ranges below are our own, so `--seed N` plays the
// same match on every platform. They draw exactly what the desktop build's distributions drew
// before, so old seeds keep their matches.
class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // A whole number from min up to, not including, maxExclusive.
  int range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(below(span)));
  }
  // A number from min up to max. Two statements, not one expression, so clang (the browser and
  // phone compiler) does not fuse them into a multiply-add, which rounds differently where there is
  // one.
  float range(float min, float max) {
    const float scaled = unit() * (max - min);
    return scaled + min;
  }
  // Moves on as `count` draws of a range would, for a caller that needs the sequence but not the
  // numbers.
  void skip(unsigned count) { gen_.discard(count); }

 private:
  // Unbiased 0 … span-1 by multiplying a draw by span and keeping the high word; the few low
  // words that would favour some results are drawn again (Lemire's method), which needs a second
  // draw only once in about 2^64 / span tries.
  std::uint64_t below(std::uint64_t span) {
    Wide product = multiply(gen_(), span);
    if (product.low < span) {
      const std::uint64_t threshold = (0 - span) % span;
      while (product.low < threshold) product = multiply(gen_(), span);
    }
    return product.high;
  }

  // 0 up to, not including, 1 from one 64-bit draw, rounded to float's precision.
  float unit() {
    const float u = static_cast<float>(gen_()) * 0x1p-64f;
    return u < 1.0f ? u : std::nextafter(1.0f, 0.0f);
  }

  struct Wide {
    std::uint64_t high;
    std::uint64_t low;
  };
  // The full 128-bit product from 32-bit halves, as not every target has a 128-bit integer.
  static Wide multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kHalf = 0xffffffffu;
    const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
    const std::uint64_t highLow = (a >> 32) * (b & kHalf);
    const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (highLow & kHalf) + (lowHigh & kHalf);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kHalf)};
  }

  std::mt19937_64 gen_;
};

}  // namespace bt
