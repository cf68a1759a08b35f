/*
 * Draws the language row and its panel from the language in the shared GameState, and hands a new
 * choice to chooseLanguage. Nothing here remembers the language: show() reads it from the state
 * each time, at the start, before the panel opens and after a choice.
 */
#include "game/settings/LanguageChooser.h"

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "game/words/language_choice.h"

namespace bt {

namespace {

constexpr Color kChosen{1, 1, 1, 1};
constexpr Color kNotChosen{1, 1, 1, 0.5f};

template <std::size_t... Row>
constexpr auto operationsOf(std::index_sequence<Row...>) {
  // One entry for each language, and two more for opening and closing the panel.
  return std::array<Operation, sizeof...(Row) + 2>{
      op<&LanguageChooser::Speak<int(Row)>>(kLanguages[Row].operation)...,
      op<&LanguageChooser::OpenLanguages>("OpenLanguages"),
      op<&LanguageChooser::CloseLanguages>("CloseLanguages")};
}

}  // namespace

std::span<const Operation> LanguageChooser::operations() const {
  static constexpr auto kOps = operationsOf(std::make_index_sequence<std::size(kLanguages)>());
  return kOps;
}

void LanguageChooser::OpenLanguages() {
  // The buttons are marked before the panel appears, so the focus finds the current language.
  show();
  if (panel) panel->setActive(true);
}

void LanguageChooser::CloseLanguages() {
  if (panel) panel->setActive(false);
}

void LanguageChooser::speak(Language language) {
  // The choice comes first, since show() draws whatever language the state then holds.
  chooseLanguage(engine(), state_, language);
  show();
  CloseLanguages();
}

void LanguageChooser::show() {
  if (languageName) languageName->text = std::string(infoOf(state_.language).name);
  for (std::size_t k = 0; k < languageButtons.size(); ++k) {
    Button* button = languageButtons[k];
    if (!button) continue;
    const bool inUse = kLanguages[k].language == state_.language;
    button->colors.normal = inUse ? kChosen : kNotChosen;
    button->mainControl = inUse;  // where the focus lands as the panel opens
  }
}

}  // namespace bt
