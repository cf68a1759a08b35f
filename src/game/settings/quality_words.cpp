#include "game/settings/quality_words.h"

#include <cmath>

namespace bt {

namespace {

std::string onOff(bool on) { return on ? "ON" : "OFF"; }

std::string shadow(float fraction) {
  if (fraction <= 0) return "NO";
  return std::to_string(std::lround(fraction * 100)) + "%";
}

std::string antiAliasing(int samples) {
  if (samples <= 0) return "NO";
  return std::to_string(samples) + "x Multi Sampling";
}

}  // namespace

QualityWords qualityWords(const QualityLevel& level) {
  return {"POST PROCESSING EFFECTS: " + onOff(level.render.postProcessing),
          "EXPLOSIONS EFFECTS: " + onOff(level.effects), "FPS: " + std::to_string(level.frameCap),
          "SHADOW: " + shadow(level.render.shadowMapFraction),
          "ANTI ALIASING: " + antiAliasing(level.render.msaaSamples)};
}

}  // namespace bt
