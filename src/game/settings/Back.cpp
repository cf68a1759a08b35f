/*
 * Loads the menu scene and logs the click when its one operation, GoToMainMenu, is called by name.
 */
#include "game/settings/Back.h"

#include "engine/core/engine_access.h"

namespace bt {

std::span<const Operation> Back::operations() const {
  static constexpr Operation kOps[] = {op<&Back::GoToMainMenu>("GoToMainMenu")};
  return kOps;
}

void Back::GoToMainMenu() {
  engine().loadScene("Menu");
  engine().log().line("Clicked back to Main Menu");
}

}  // namespace bt
