#pragma once
#include <array>

#include "engine/core/behaviour.h"
#include "game/game_state.h"
#include "game/words/language.h"

namespace bt {

class Button;
class Text;

// The language row of the settings: its button names the language the labels are drawn in and
// opens a panel of every language, each written in itself; a press on one draws every label in
// it at once, saves it and closes the panel. The language in use is shown as chosen and takes
// the keyboard's focus when the panel opens.
class LanguageChooser : public Behaviour {
 public:
  explicit LanguageChooser(GameState& state) : state_(state) {}
  void start() override { show(); }
  std::span<const Operation> operations() const override;

  void OpenLanguages();
  void CloseLanguages();
  // Each language's operation ("SpeakGerman" …) runs this with its row.
  template <int Row>
  void Speak() {
    speak(kLanguages[Row].language);
  }

  Handle<Object> panel;                                          // hidden until opened
  Handle<Text> languageName;                                     // on the row's button
  std::array<Handle<Button>, kLanguageCount> languageButtons{};  // in the order of kLanguages

 private:
  void speak(Language language);
  void show();
  GameState& state_;
};

}  // namespace bt
