#pragma once
#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

class Image;
class Text;

// Under the chooser's cards: the next arena still for sale and how far the coins go towards it,
// as a bar that fills with the balance. Beside the control that earns coins while that is
// offered, in the middle of the row otherwise.
class UnlockProgress : public Behaviour {
 public:
  static constexpr float kAsideX = -255;  // the row's left half

  explicit UnlockProgress(GameState& state) : state_(state) {}
  void update() override;

  // Scene content.
  Handle<Text> heading;
  Handle<Text> name;  // of the next arena, on the bar's left
  Handle<Text> amount;
  Handle<Image> fill;
  Handle<Object> beside;  // the earning control; while it shows, the progress keeps to the left

 private:
  GameState& state_;
};

}  // namespace bt
