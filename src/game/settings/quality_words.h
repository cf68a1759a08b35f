#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "game/settings/quality_levels.h"

namespace bt {

// The five lines that tell the player what a level does, each made from the number or switch it
// states, so the words cannot drift from what the level really does.
struct QualityWords {
  std::string postProcessing, explosions, frameRate, shadow, antiAliasing;
};

QualityWords qualityWords(const QualityLevel& level);

// How much of each of the five a level gives, for the mark beside its line, in the lines' order.
enum class QualityGrade { Off, Part, Full };
inline constexpr std::size_t kQualityLineCount = 5;
using QualityGrades = std::array<QualityGrade, kQualityLineCount>;
QualityGrades qualityGrades(const QualityLevel& level);

}  // namespace bt
