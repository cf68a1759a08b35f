#pragma once
#include <string_view>
#include <vector>

namespace bt {

// What the driver tells of itself that decides how edges are smoothed.
struct DriverTraits {
  // Every sample costs a software rasteriser what a pixel costs: four samples are four pictures'
  // depth tests, blends and stores, where a phone's tiled GPU resolves them nearly for free.
  bool softwareRaster = false;
  std::vector<int> sampleCounts;  // the multisample counts it has for a colour target
  bool samplesAsked = false;      // whether the driver was asked for them (askSampleCounts)
};

// Whether GL_RENDERER's text names one of the software rasterisers.
bool namesSoftwareRaster(std::string_view renderer);

// How a frame's edges are smoothed without multisampling: not at all, by the pass over the
// finished picture, or by the same pass reaching twice as far along long, shallow stair steps.
enum class EdgeSmoothing { None, Near, Far };

struct AntiAliasing {
  int samples = 0;  // 0: a picture of one sample
  EdgeSmoothing smoothing = EdgeSmoothing::None;
};

// For a level that wants `wantedSamples` (0: no anti-aliasing). Real multisampling where the
// driver has a count that low and pays little for it; otherwise the smoothing pass stands in,
// reaching further for a level that asks for four samples or more.
AntiAliasing chooseAntiAliasing(int wantedSamples, const DriverTraits& driver);

}  // namespace bt
