/*
 * Destroys two named objects once, as the scene starts, passing over a name that finds nothing;
 * after that it acts only when GoToMainMenu is run.
 */
#include "game/settings/ConnectionReturn.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

std::span<const Operation> ConnectionReturn::operations() const {
  static constexpr Operation kOps[] = {op<&ConnectionReturn::GoToMainMenu>("GoToMainMenu")};
  return kOps;
}

void ConnectionReturn::start() {
  for (const char* name : {"MainMenuTrack", "CheckConnections"})
    if (Object* o = engine().find(name, true)) engine().destroy(*o);
}

void ConnectionReturn::GoToMainMenu() { engine().loadScene("Menu"); }

}  // namespace bt
