#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace bt {

class Object;

// The reduced-motion switch: holds the camera shake, the flashes and the turning sky still or lets
// them move again, remembers the choice for the next start and shows it on the switch.
class ReducedMotionSwitch : public Behaviour {
 public:
  void start() override { show(); }
  std::span<const Operation> operations() const override;
  void MotionControl();

  Handle<Object> motionControlButton;  // its "Label" child says the state
  std::string reducedText = "REDUCED";
  std::string fullText = "FULL";

 private:
  void show();
};

}  // namespace bt
