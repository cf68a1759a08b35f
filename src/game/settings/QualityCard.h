#pragma once
#include <array>

#include "engine/core/behaviour.h"
#include "game/settings/quality_words.h"

namespace bt {

class GraphicsOptions;
class Image;

// The card that holds the graphics options' five lines: beside each line a mark that fills as the
// chosen level gives more of it (none, some, all), so the levels compare at a glance.
class QualityCard : public Behaviour {
 public:
  void update() override;

  // Scene content.
  Handle<GraphicsOptions> options;
  std::array<Handle<Image>, kQualityLineCount> marks{};
};

}  // namespace bt
