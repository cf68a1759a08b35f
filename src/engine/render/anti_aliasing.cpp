/*
 * Picks how a frame's edges are smoothed from the wanted sample count and the driver's traits,
 * giving either multisampling or a smoothing pass, not both.
 */
#include "engine/render/anti_aliasing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace bt {

namespace {
// As Mesa's and Google's software GLs name themselves, whatever the case.
constexpr std::array<std::string_view, 3> kSoftwareRasters{"llvmpipe", "softpipe", "swiftshader"};
constexpr int kFarSmoothingSamples = 4;
}  // namespace

bool namesSoftwareRaster(std::string_view renderer) {
  std::string lower(renderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(kSoftwareRasters.begin(), kSoftwareRasters.end(),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

AntiAliasing chooseAntiAliasing(int wantedSamples, const DriverTraits& driver) {
  if (wantedSamples <= 0) return {};
  int samples = 0;
  // Keeps the largest count not above the wanted one: 4 wanted from {8, 4, 2} gives 4, while 2
  // wanted from {4} leaves 0. A software rasteriser skips the search and keeps 0, so the smoothing
  // pass takes over below.
  if (!driver.softwareRaster)
    for (const int n : driver.sampleCounts)
      if (n <= wantedSamples) samples = std::max(samples, n);
  if (samples > 0) return {samples, EdgeSmoothing::None};
  return {0, wantedSamples >= kFarSmoothingSamples ? EdgeSmoothing::Far : EdgeSmoothing::Near};
}

}  // namespace bt
