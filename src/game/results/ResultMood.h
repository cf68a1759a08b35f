#pragma once
#include "engine/core/engine.h"

namespace bt {

class Image;
class Text;

// Sets the winner screen's mood from the outcome just saved: a win gets its glow, trophy and
// confetti, a loss a sober dimmed screen and a greyed card, a draw a quieter neutral look.
class ResultMood : public Behaviour {
 public:
  enum class Mood { Win, Loss, Draw };
  static Mood moodOf(std::string_view outcome);

  void start() override;

  Object* win = nullptr;  // the glow behind the card
  Object* trophy = nullptr;
  Object* confetti = nullptr;
  Object* loss = nullptr;  // the shade over the scenery
  Object* draw = nullptr;
  Image* card = nullptr;
  Text* title = nullptr;  // the outcome: gold on a win, a cool grey on a loss
};

}  // namespace bt
