#pragma once
#include <array>

#include "engine/anim/eases.h"
#include "engine/core/behaviour.h"

namespace bt {

class Object;

// The victory screen's entrance: score lines, box, result text and the two buttons drop in from
// above one after the other, then the result text keeps pulsing. It finds its objects by name,
// so the screen's layout decides where everything comes to rest.
class AnimLvWin : public Behaviour {
 public:
  Ease typeScore = Ease::OutBack;
  Ease typeDialog = Ease::OutBounce;
  Ease typeText = Ease::OutElastic;
  Handle<Object> scoreX;
  Handle<Object> scoreY;
  Handle<Object> textWin;
  Handle<Object> dialogBox;
  Handle<Object> retryBtn;
  Handle<Object> exitBtn;
  int currentQuality = 0;

  void start() override;
};

}  // namespace bt
