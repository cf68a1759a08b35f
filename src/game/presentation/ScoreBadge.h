#pragma once
#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

class Text;

// The running score of the arena's matches in a corner of the screen, crosses against circles,
// kept in step with the board's record as the matches are won.
class ScoreBadge : public Behaviour {
 public:
  ScoreBadge(const BoardRecord& board, Text& score) : board_(board), score_(score) {}
  void start() override { show(); }
  void update() override;

 private:
  void show();
  const BoardRecord& board_;
  Text& score_;
  std::int32_t shownX_ = -1, shownO_ = -1;
};

}  // namespace bt
