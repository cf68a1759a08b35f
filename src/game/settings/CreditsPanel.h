#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// The credits panel of the main menu: it slides in over the menu like the rules and goes at once
// when closed. It writes no log line: the menu's own credits operation is the one that speaks.
class CreditsPanel : public Behaviour {
 public:
  std::span<const Operation> operations() const override;

  void OpenCredits();
  void CloseCredits();

  Handle<Object> panel;
};

}  // namespace bt
