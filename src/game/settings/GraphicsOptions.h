#pragma once
#include <array>

#include "engine/core/behaviour.h"
#include "game/settings/quality_levels.h"

namespace bt {

class Button;
class Text;

// The graphics options of the settings menu: a button a quality level that sets the engine's
// quality and remembers it, the saved level shown as chosen, and five lines telling what it means.
class GraphicsOptions : public Behaviour {
 public:
  void update() override;
  std::span<const Operation> operations() const override;

  // Each level's operation ("SetQualityLow" …) runs this with its level.
  template <int Level>
  void SetQuality() {
    setQuality(Level);
  }
  void CheckCurrentQuality();

  int currentQuality = kDefaultQualityLevel;
  // In the order of the levels; the low level's colours are the ones every button takes.
  std::array<Handle<Button>, kQualityLevelCount> levelButtons{};
  Handle<Text> q1;  // post-processing
  Handle<Text> q2;  // explosions
  Handle<Text> q3;  // frame rate
  Handle<Text> q4;  // shadow
  Handle<Text> q5;  // anti-aliasing

 private:
  void setQuality(int level);
};

}  // namespace bt
