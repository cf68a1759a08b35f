/*
 * Pins down two decisions from tables of cases: whether a renderer's name means software raster,
 * and what a wanted sample count becomes on a given driver. A row holds the input and the expected
 * answer, and a failure prints the row's name or label.
 */
#include "engine/render/anti_aliasing.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(SoftwareRaster, IsToldByTheRenderersName) {
  struct Case {
    const char* renderer;
    bool software;
  };
  constexpr Case kCases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
      {"Mali-G78", false},
      {"Adreno (TM) 650", false},
      {"WebKit WebGL", false},
      {"", false},
  };
  // The quotes around the name keep the row with the empty name readable in a failure.
  for (const Case& c : kCases)
    EXPECT_EQ(namesSoftwareRaster(c.renderer), c.software) << '"' << c.renderer << '"';
}

TEST(AntiAliasingChoice, MultisamplesOnHardwareAndSmoothsWhereSamplesCostFullPixels) {
  struct Case {
    const char* what;
    int wanted;
    DriverTraits driver;
    AntiAliasing expected;
  };
  const DriverTraits phone{false, {2, 4}}, fourOnly{false, {4, 8}}, software{true, {4}};
  // Wanting 8 of {2, 4} gives 4, the highest count not above the wish. Where no samples are used,
  // the wish picks the smoothing: 2 gives Near, 4 gives Far. Software gets 0 samples even though
  // its driver lists 4.
  const Case kCases[] = {
      {"no anti-aliasing asked", 0, phone, {0, EdgeSmoothing::None}},
      {"no anti-aliasing asked, software", 0, software, {0, EdgeSmoothing::None}},
      {"the count asked", 4, phone, {4, EdgeSmoothing::None}},
      {"the most up to the count asked", 8, phone, {4, EdgeSmoothing::None}},
      {"two samples asked, only more to be had", 2, fourOnly, {0, EdgeSmoothing::Near}},
      {"a driver with no counts", 4, DriverTraits{}, {0, EdgeSmoothing::Far}},
      {"two samples asked, software", 2, software, {0, EdgeSmoothing::Near}},
      {"four samples asked, software", 4, software, {0, EdgeSmoothing::Far}},
  };
  for (const Case& c : kCases) {
    const AntiAliasing got = chooseAntiAliasing(c.wanted, c.driver);
    EXPECT_EQ(got.samples, c.expected.samples) << c.what;
    EXPECT_EQ(got.smoothing, c.expected.smoothing) << c.what;
  }
}

}  // namespace
}  // namespace bt
