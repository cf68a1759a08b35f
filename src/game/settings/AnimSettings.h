#pragma once
#include "engine/anim/eases.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"

namespace bt {

// The settings menu's entry: the back button, the dialog box and the title drop in from above
// to where the scene placed them; the adverts button and the sound icon breathe.
class AnimSettings : public Behaviour {
 public:
  void start() override;
  std::span<const Operation> operations() const override;

  void ImpactSFX();
  void ShowADsPan();
  void HideADsPan();

  Ease typeScore = Ease::OutBounce;
  Ease typeDialog = Ease::OutBack;
  Ease typeText = Ease::OutElastic;
  Handle<Object> backBtn;
  Handle<Object> AdsBtn;
  Handle<Object> soundIcon;
  Handle<Object> dialogBox;
  Handle<Object> graphicsTitle;
  Template bounceAudio;
  Handle<Object> adsPanel;
  Handle<Object> adsbtnpanel;
  Vec3 posAdsPan{};
  Vec3 posadsbtnpanel{};
};

}  // namespace bt
