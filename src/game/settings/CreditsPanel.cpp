/*
 * Shows and hides one panel object, and does nothing while the handle is empty.
 */
#include "game/settings/CreditsPanel.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/settings/menu_motion.h"

namespace bt {

std::span<const Operation> CreditsPanel::operations() const {
  static constexpr Operation kOps[] = {
      op<&CreditsPanel::OpenCredits>("OpenCredits"),
      op<&CreditsPanel::CloseCredits>("CloseCredits"),
  };
  return kOps;
}

void CreditsPanel::OpenCredits() {
  // A press while the panel already shows must not throw it back off screen and start the slide
  // again.
  if (!panel || panel->activeSelf()) return;
  panel->setActive(true);
  menu::slideIn(engine().tweens(), panel, 0);
}

void CreditsPanel::CloseCredits() {
  if (panel) panel->setActive(false);
}

}  // namespace bt
