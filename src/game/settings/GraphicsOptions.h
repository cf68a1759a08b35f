#pragma once
#include <array>

#include "engine/core/behaviour.h"

namespace bt {

class Button;
class Text;

// The graphics options of the settings menu: five level buttons that set the engine's quality
// and remember it, the saved level shown as chosen, and five lines telling what it means.
class GraphicsOptions : public Behaviour {
 public:
  void update() override;
  std::span<const Operation> operations() const override;

  void SetQualityVeryLow() { setQuality(0); }
  void SetQualityLow() { setQuality(1); }
  void SetQualityMedium() { setQuality(2); }
  void SetQualityHigh() { setQuality(3); }
  void SetQualityUltra() { setQuality(4); }
  void CheckCurrentQuality();

  int currentQuality = 2;
  Button* verylow = nullptr;
  Button* low = nullptr;
  Button* medium = nullptr;
  Button* high = nullptr;
  Button* ultra = nullptr;
  Text* q1 = nullptr;  // post-processing
  Text* q2 = nullptr;  // explosions
  Text* q3 = nullptr;  // frame rate
  Text* q4 = nullptr;  // shadow
  Text* q5 = nullptr;  // anti-aliasing

 private:
  void setQuality(int level);
  std::array<Button*, 5> buttons() const { return {verylow, low, medium, high, ultra}; }
};

}  // namespace bt
