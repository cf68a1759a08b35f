#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// Records in the saved preferences whether the player last chose a new game or to continue.
class IsNewGame : public Behaviour {
 public:
  void start() override { SetNewGame(); }
  std::span<const Operation> operations() const override;

  void SetNewGame();
  void SetNewResetGame();
  void SetContinueGame();

 private:
  void record(std::string_view value);
};

}  // namespace bt
