/*
 * Compares the board's scores with those last shown each frame and rebuilds the text only when one
 * differs.
 */
#include "game/presentation/ScoreBadge.h"

#include <string>

#include "engine/ui/widgets.h"

namespace bt {

void ScoreBadge::update() {
  if (board_.scoreX != shownX_ || board_.scoreO != shownO_) show();
}

void ScoreBadge::show() {
  shownX_ = board_.scoreX;
  shownO_ = board_.scoreO;
  score_.text = std::to_string(shownX_) + " : " + std::to_string(shownO_);
}

}  // namespace bt
