#include "game/settings/QualityCard.h"

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/settings/GraphicsOptions.h"

namespace bt {

namespace {

struct GradeLook {
  Color colour;
  float size;  // of the mark's full size
};
// In the order of the grades: a small dim dot, a middling amber one, a full green one.
constexpr GradeLook kGradeLooks[] = {
    {{0.55f, 0.6f, 0.75f, 0.45f}, 0.55f},
    {{1.0f, 0.74f, 0.25f, 1}, 0.8f},
    {{0.35f, 0.85f, 0.45f, 1}, 1},
};

}  // namespace

void QualityCard::update() {
  // What the options show: nothing changes for a saved level off the table.
  if (!options || options->currentQuality < 0 || options->currentQuality >= kQualityLevelCount)
    return;
  const QualityGrades grades = qualityGrades(qualityLevel(options->currentQuality));
  for (std::size_t k = 0; k < marks.size(); ++k) {
    if (!marks[k]) continue;
    const GradeLook& look = kGradeLooks[static_cast<std::size_t>(grades[k])];
    marks[k]->color = look.colour;
    marks[k]->object().transform().setLocalScale({look.size, look.size, 1});
  }
}

}  // namespace bt
