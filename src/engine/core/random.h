#pragma once
#include <cstdint>
#include <random>

namespace bt {

// The one random source of a run, seedable so scripted runs repeat.
class Random {
 public:
  explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // A whole number from min up to, not including, maxExclusive.
  int range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
  }
  float range(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(gen_);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace bt
