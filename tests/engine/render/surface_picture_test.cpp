// The grain picture repeats across every surface, so it must tile without a seam, and each of its
// four noises must spread around the middle rather than sit at one value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/render/surface_map.h"

namespace bt {
namespace {

constexpr int kSize = SurfacePicture::kSize;

int texel(const SurfacePicture& p, int x, int y, int channel) {
  return p.rgba[static_cast<std::size_t>(((y % kSize) * kSize + x % kSize) * 4 + channel)];
}

// The mean step between neighbours along x (or y), with and without the step across the edge.
struct Steps {
  double inside = 0, acrossEdge = 0;
};
Steps steps(const SurfacePicture& p, int channel, bool alongX) {
  Steps s;
  for (int a = 0; a < kSize; ++a) {
    for (int b = 0; b + 1 < kSize; ++b)
      s.inside += alongX ? std::abs(texel(p, b + 1, a, channel) - texel(p, b, a, channel))
                         : std::abs(texel(p, a, b + 1, channel) - texel(p, a, b, channel));
    s.acrossEdge += alongX ? std::abs(texel(p, 0, a, channel) - texel(p, kSize - 1, a, channel))
                           : std::abs(texel(p, a, 0, channel) - texel(p, a, kSize - 1, channel));
  }
  s.inside /= kSize * (kSize - 1);
  s.acrossEdge /= kSize;
  return s;
}

TEST(SurfacePicture, EveryNoiseTilesAndSpreadsAroundTheMiddle) {
  const SurfacePicture p = makeSurfacePicture();
  ASSERT_EQ(p.rgba.size(), std::size_t(kSize * kSize * 4));
  const char* const names[] = {"blotches", "speckle", "fibres", "cells"};
  for (int channel = 0; channel < 4; ++channel) {
    for (const bool alongX : {true, false}) {
      const Steps s = steps(p, channel, alongX);
      EXPECT_LE(s.acrossEdge, 2 * s.inside + 2)
          << names[channel] << (alongX ? " along x" : " along y") << " has a seam at the edge";
    }
    double sum = 0;
    std::set<int> values;
    for (int k = 0; k < kSize * kSize; ++k) {
      sum += p.rgba[std::size_t(k) * 4 + std::size_t(channel)];
      values.insert(p.rgba[std::size_t(k) * 4 + std::size_t(channel)]);
    }
    const double mean = sum / (kSize * kSize);
    EXPECT_GT(values.size(), 60u) << names[channel] << " hardly varies";
    // The cells are bright only near their points, so they sit lower than the noises.
    EXPECT_GT(mean, channel == 3 ? 20 : 90) << names[channel];
    EXPECT_LT(mean, channel == 3 ? 140 : 166) << names[channel];
  }
}

}  // namespace
}  // namespace bt
