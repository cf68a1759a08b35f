#pragma once
#include <string_view>

#include "engine/core/behaviour.h"

namespace bt {

class Text;

// The main menu's controls: the way into a match, the settings, quitting, credits and the
// rules and adverts panels.
class MainMenu : public Behaviour {
 public:
  std::span<const Operation> operations() const override;

  void PlayGame();
  // The way into a match from a spinning mode button: the player sees the turn, then the scene
  // changes.
  void PlayGameAfterSpin();
  void GoToSettingsMenu();
  void GoToMainMenu();
  void QuitGame();
  void CreditsMenu();
  void OpenRules();
  void CloseRules();
  void OpenAdsPanel();
  void CloseAdsPanel();

  Handle<Text> text;
  Handle<Object> rulesPanel;
  Handle<Object> adsPanel;

 private:
  void open(Object* panel, std::string_view line);
  // Leaves the slide-out time before the panel goes; each close runs its own sequence.
  Sequence closeLater(Object* panel, std::string_view line);
};

}  // namespace bt
