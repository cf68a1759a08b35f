#pragma once
#include <string>

#include "engine/core/behaviour.h"

namespace bt {

// The sound switch: holds or releases every sound of the game, remembers the choice for the
// next start and shows it on the switch.
class DisableMusic : public Behaviour {
 public:
  void start() override { show(); }
  std::span<const Operation> operations() const override;
  void SoundControl();

  Handle<Object> soundControlButton;  // carries the Image that shows the state
  std::string audioOffSprite = "sound-off";
  std::string audioOnSprite = "sound-on";
  // Also written on the switch's "Label" child, if it has one, where pictures alone would not
  // tell the two states apart.
  std::string audioOffText = "OFF";
  std::string audioOnText = "ON";

 private:
  void show();
};

}  // namespace bt
