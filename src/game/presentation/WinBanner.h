#pragma once
#include "engine/core/behaviour.h"
#include "game/game_state.h"
#include "game/match/GameLogics.h"

namespace bt {

class Text;

// Once the match is decided, the turn label gives way to a banner of the outcome that pops up
// in its place ("YOU WIN", "O WINS", "DRAW" …), well before the camera moves in on the arena.
class WinBanner : public Behaviour {
 public:
  WinBanner(const GameLogics& logic, const GameState& state, Text& turn, Text& banner)
      : logic_(logic), state_(state), turn_(turn), banner_(banner) {}

  void start() override;
  void update() override;

 private:
  const GameLogics& logic_;
  const GameState& state_;
  Text& turn_;
  Text& banner_;
  bool shown_ = false;
};

}  // namespace bt
