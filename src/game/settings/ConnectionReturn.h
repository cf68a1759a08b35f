#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// The no-connection screen: it drops the kept music and connectivity check, so that the main
// menu creates both afresh when it opens again, and offers the way back there.
class ConnectionReturn : public Behaviour {
 public:
  void start() override;
  std::span<const Operation> operations() const override;
  void GoToMainMenu();
};

}  // namespace bt
