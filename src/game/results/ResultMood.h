#pragma once
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

class Image;
class Text;

// Sets the winner screen's mood from the outcome just saved: a win gets its glow, trophy and
// confetti, a loss a sober dimmed screen and a greyed card, a draw a quieter neutral look.
// A large headline says the outcome to the player: against the computer "YOU WIN", "YOU LOSE"
// or "DRAW", between two players which mark won; the outcome's own label stands under it.
class ResultMood : public Behaviour {
 public:
  enum class Mood { Win, Loss, Draw };
  static Mood moodOf(std::string_view outcome);
  static std::string_view headlineOf(std::string_view outcome, int gameMode);

  ResultMood(const GameState& state, int arena) : state_(state), arena_(arena) {}

  void start() override;

  Handle<Object> win;  // the glow behind the card
  Handle<Object> trophy;
  Handle<Object> confetti;
  Handle<Object> loss;  // the shade over the scenery
  Handle<Object> draw;
  Handle<Image> card;
  Handle<Text> title;  // the outcome: gold on a win, a cool grey on a loss
  Handle<Text> headline;
  Handle<Text> crosses;  // the big numbers of the two scores
  Handle<Text> circles;

 private:
  const GameState& state_;
  int arena_;
};

}  // namespace bt
