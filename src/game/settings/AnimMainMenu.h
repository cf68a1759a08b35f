#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"

namespace bt {

// The main menu's entry: buttons fly in from the right and bounce down into place, the title
// springs up, coins and the adverts button breathe. Also the button spins and the panel slides.
// Every element returns to where the scene placed it.
class AnimMainMenu : public Behaviour {
 public:
  void start() override;
  std::span<const Operation> operations() const override;

  void ImpactSFX();
  void RotateVs2P();
  void RotateVsCPU();
  void RotateSett();
  void RotateQuit();
  void RotatRules();
  void ShowRulesPan();
  void HideRulesPan();
  void ShowADsPan();
  void HideADsPan();

  Handle<Object> vs2p;
  Handle<Object> vscpu;
  Handle<Object> sett;
  Handle<Object> quit;
  Handle<Object> rules;
  Handle<Object> rulesPan;
  Handle<Object> title;
  Handle<Object> coinimg;
  Handle<Object> coinvalue;
  Template bounceAudio;
  Handle<Object> AdsBtn;
  Handle<Object> adsPanel;
  Handle<Object> adsbtnpanel;
  Vec3 posrulesPan{};
  Vec3 posAdsPan{};
  Vec3 posadsbtnpanel{};

 private:
  void enterButtons();
  void enterTitle();
};

}  // namespace bt
