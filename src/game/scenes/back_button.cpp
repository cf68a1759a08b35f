/*
 * Makes the corner button 30 units clear of both edges and leaves its action for the caller to
 * bind.
 */
#include "game/scenes/back_button.h"

#include "game/scenes/style.h"

namespace bt {

Button& buildBackButton(Object& canvas) {
  constexpr float kSide = 160;
  Button& back = ui::button(canvas, "BackButton", {{110, -110}, {kSide, kSide}, {-1, 1}}, "",
                            style::kBackButton, "back");
  back.backControl = true;
  back.spokenName = "Back";
  return back;
}

}  // namespace bt
