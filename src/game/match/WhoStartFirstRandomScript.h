#pragma once
#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

// Draws who opens the next match against the computer: player 1 seven times in nine.
class WhoStartFirstRandomScript : public Behaviour {
 public:
  explicit WhoStartFirstRandomScript(GameState& state) : state_(state) {}
  void start() override;

 private:
  GameState& state_;
};

}  // namespace bt
