#include "game/settings/quality_words.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

// A level as the catalogue might be changed: the lines must follow the number they state, not
// stay as they were written for the old one.
struct Change {
  const char* what;
  void (*apply)(QualityLevel&);
  std::string QualityWords::*line;
  const char* shown;
};

const Change kChanges[] = {
    {"LowShadowUp", [](QualityLevel& l) { l.render.shadowMapFraction = 0.5f; },
     &QualityWords::shadow, "SHADOW: 50%"},
    {"ShadowRoundsToAPercent", [](QualityLevel& l) { l.render.shadowMapFraction = 0.333f; },
     &QualityWords::shadow, "SHADOW: 33%"},
    {"NoShadow", [](QualityLevel& l) { l.render.shadowMapFraction = 0; }, &QualityWords::shadow,
     "SHADOW: NO"},
    {"EightSamples", [](QualityLevel& l) { l.render.msaaSamples = 8; }, &QualityWords::antiAliasing,
     "ANTI ALIASING: 8x Multi Sampling"},
    {"NoSamples", [](QualityLevel& l) { l.render.msaaSamples = 0; }, &QualityWords::antiAliasing,
     "ANTI ALIASING: NO"},
    {"FrameCap", [](QualityLevel& l) { l.frameCap = 45; }, &QualityWords::frameRate, "FPS: 45"},
    {"PostProcessingOn", [](QualityLevel& l) { l.render.postProcessing = true; },
     &QualityWords::postProcessing, "POST PROCESSING EFFECTS: ON"},
    {"EffectsOff", [](QualityLevel& l) { l.effects = false; }, &QualityWords::explosions,
     "EXPLOSIONS EFFECTS: OFF"},
};

class QualityWordsChange : public testing::TestWithParam<Change> {};

TEST_P(QualityWordsChange, TheLineFollowsTheNumberItStates) {
  QualityLevel low = kQualityLevels[1];
  GetParam().apply(low);
  EXPECT_EQ(qualityWords(low).*GetParam().line, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Low, QualityWordsChange, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.what); });

// Every level can be pressed and chosen by names of its own; a number off the table is the
// nearest level.
TEST(QualityCatalogue, EachLevelHasItsOwnButtonAndOperation) {
  for (int k = 0; k < kQualityLevelCount; ++k) {
    const QualityLevel& level = kQualityLevels[k];
    SCOPED_TRACE(level.name);
    for (int other = 0; other < k; ++other) {
      EXPECT_NE(kQualityLevels[other].button, level.button);
      EXPECT_NE(kQualityLevels[other].operation, level.operation);
    }
    EXPECT_EQ(&qualityLevel(k), &level);
  }
  EXPECT_EQ(&qualityLevel(-1), &kQualityLevels[0]);
  EXPECT_EQ(&qualityLevel(kQualityLevelCount), &kQualityLevels[kQualityLevelCount - 1]);
}

// The mark beside each line: none of it, some, or all the top level gives.
TEST(QualityGrades, EachLevelsMarksFollowWhatItGives) {
  using enum QualityGrade;
  constexpr QualityGrades kExpected[] = {
      {Off, Off, Part, Off, Off},       // very low: 25 fps, nothing else
      {Off, Full, Part, Part, Off},     // low: explosions, 30 fps, 30 % shadow
      {Full, Full, Full, Part, Off},    // medium
      {Full, Full, Full, Full, Part},   // high: 2 of 4 samples
      {Full, Full, Full, Full, Full}};  // ultra
  static_assert(std::size(kExpected) == kQualityLevelCount);
  for (int k = 0; k < kQualityLevelCount; ++k)
    EXPECT_EQ(qualityGrades(kQualityLevels[k]), kExpected[k]) << kQualityLevels[k].name;
}

}  // namespace
}  // namespace bt
