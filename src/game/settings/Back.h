#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// The back controls of the settings menu and of the arenas.
class Back : public Behaviour {
 public:
  std::span<const Operation> operations() const override;
  void GoToMainMenu();
};

}  // namespace bt
