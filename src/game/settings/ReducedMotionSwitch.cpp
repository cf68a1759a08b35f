/*
 * Flips the engine's reduced-motion flag, saves it as 1 or 0 and writes the state on the switch's
 * label. The engine holds the only copy of the flag.
 */
#include "game/settings/ReducedMotionSwitch.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets.h"
#include "game/settings/pref_keys.h"

namespace bt {

std::span<const Operation> ReducedMotionSwitch::operations() const {
  static constexpr Operation kOps[] = {op<&ReducedMotionSwitch::MotionControl>("MotionControl")};
  return kOps;
}

void ReducedMotionSwitch::MotionControl() {
  // This is a reference, so flipping it changes the engine's own setting, which show() then reads.
  bool& reduced = engine().motion().reduced;
  reduced = !reduced;
  engine().prefs().setInt(keys::kReducedMotion, reduced ? 1 : 0);
  show();
}

void ReducedMotionSwitch::show() {
  if (!motionControlButton) return;
  if (Object* label = motionControlButton->findChild("Label"))
    if (auto* text = label->get<Text>())
      text->text = engine().motion().reduced ? reducedText : fullText;
}

}  // namespace bt
