#pragma once
#include "engine/core/behaviour.h"
#include "game/arenas/arena.h"
#include "game/game_state.h"
#include "game/match/GameLogics.h"

namespace bt {

// Once a side has three in a row, a glowing bar lies through the three marks and the marks
// beat, until the scene ends. Switched off with the other effects at the lowest quality.
class WinningLine : public Behaviour {
 public:
  WinningLine(const GameLogics& logic, const BoardRecord& board, const Arena& arena)
      : logic_(logic), board_(board), arena_(arena) {}

  void update() override;

  static constexpr int kGlowPoints = 9;  // along the bar, end to end
  static constexpr float kBeatScale = 1.15f;
  static constexpr float kBeatSeconds = 0.35f;

 private:
  const GameLogics& logic_;
  const BoardRecord& board_;
  const Arena& arena_;
  bool shown_ = false;
};

}  // namespace bt
