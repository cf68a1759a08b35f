/*
 * Builds the button that opens the language panel and the panel itself, then hands the chooser the
 * parts it works on: the label, the language buttons and the panel. Presses reach the chooser as
 * operation names, those of the languages coming from the kLanguages table.
 */
#include "game/scenes/language_panel.h"

#include <string>

#include "game/scenes/menu_parts.h"
#include "game/scenes/style.h"
#include "game/settings/LanguageChooser.h"

namespace bt {

namespace {

// Two columns of three: the languages in the order of the table, English first.
constexpr int kColumns = 2;
constexpr Vec2 kLanguageButton{380, 120};
constexpr float kColumnX = 205, kFirstRowY = 170, kRowStep = -150;

// Fills row by row: k = 0 lands at (-205, 170), k = 3 at (205, 20) and k = 5 at (205, -130).
Vec2 languagePlace(int k) {
  const float column = static_cast<float>(k % kColumns) * 2 - 1;
  return {column * kColumnX, kFirstRowY + static_cast<float>(k / kColumns) * kRowStep};
}

}  // namespace

Button& buildLanguageChooser(Object& parent, Object& canvas, ui::ElementSpec at,
                             LanguageChooser& chooser) {
  // Named once the chooser starts, in the language in use.
  Button& open = ui::button(parent, "LanguageButton", at, std::string(kLanguages[0].name),
                            style::kChoiceButton);
  open.bind(chooser, "OpenLanguages");
  // Relies on ui::button giving its object a child called "Label" with a Text on it; the result is
  // used unchecked.
  chooser.languageName = open.object().findChild("Label")->get<Text>();

  const auto [panel, box] = menu_parts::modal(canvas, "LanguagePanel", {{0, 0}, {900, 940}});
  ui::text(*box, "LanguageTitle", {{0, 340}, {820, 130}}, "LANGUAGE", 96, style::kTitle);
  for (int k = 0; k < kLanguageCount; ++k) {
    const LanguageInfo& language = kLanguages[static_cast<std::size_t>(k)];
    Button& pick =
        ui::button(*box, std::string(language.button), {languagePlace(k), kLanguageButton},
                   std::string(language.name), style::kChoiceButton);
    pick.bind(chooser, language.operation);
    // Stored under the table's own index, so button k and kLanguages[k] stay the same language.
    chooser.languageButtons[static_cast<std::size_t>(k)] = &pick;
  }
  Button& close = ui::button(*box, "CloseLanguageButton", {{0, -320}, {460, 140}}, "CLOSE",
                             style::kQuietButton);
  close.bind(chooser, "CloseLanguages");
  close.backControl = true;
  chooser.panel = panel;
  return open;
}

}  // namespace bt
