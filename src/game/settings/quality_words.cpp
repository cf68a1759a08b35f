/*
 * Turns a quality level's row into the settings' five lines and a grade for the mark beside each.
 * Both functions give their five values in the same order, so a line and its mark pair up by
 * position. Frame rate and anti-aliasing are graded as a share of the last row of kQualityLevels,
 * the other three on their own values.
 */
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

QualityGrade gradeOf(float share) {
  if (share <= 0) return QualityGrade::Off;
  return share >= 1 ? QualityGrade::Full : QualityGrade::Part;
}

// The most the levels give of a number, the top level's.
const QualityLevel& top() { return kQualityLevels[kQualityLevelCount - 1]; }

}  // namespace

QualityGrades qualityGrades(const QualityLevel& level) {
  const auto share = [](auto part, auto whole) {
    // A zero in the top row grades as Off instead of dividing by zero.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
  };
  // High's 2 samples against the top's 4 make 0.5, so Part; Medium's 60 frames against 60 make 1,
  // so Full.
  return {gradeOf(level.render.postProcessing ? 1 : 0), gradeOf(level.effects ? 1 : 0),
          gradeOf(share(level.frameCap, top().frameCap)), gradeOf(level.render.shadowMapFraction),
          gradeOf(share(level.render.msaaSamples, top().render.msaaSamples))};
}

QualityWords qualityWords(const QualityLevel& level) {
  return {"POST PROCESSING EFFECTS: " + onOff(level.render.postProcessing),
          "EXPLOSIONS EFFECTS: " + onOff(level.effects), "FPS: " + std::to_string(level.frameCap),
          "SHADOW: " + shadow(level.render.shadowMapFraction),
          "ANTI ALIASING: " + antiAliasing(level.render.msaaSamples)};
}

}  // namespace bt
