/*
 * Turns a fixed table of rows into the main menu's controls. buildMenuControls walks the rows in
 * order, has buildControl make a plain button or one half of an exclusive toggle pair, then binds
 * the row's operations to the behaviours picked through MenuTargets and hands the built object to
 * the entry animation. The behaviours must exist before the call, because MenuTargets holds
 * references to them.
 */
#include "game/scenes/menu_controls.h"

#include <string>
#include <string_view>

#include "engine/ui/builders.h"
#include "game/scenes/style.h"

namespace bt {

// The return after the switch is reached only by a value that is none of the enumerators; it keeps
// every path returning a behaviour.
Behaviour& MenuTargets::operator[](Calls c) const {
  switch (c) {
    case Calls::Settings:
      return settings;
    case Calls::Animation:
      return animation;
    case Calls::Menu:
      return menu;
    case Calls::NewGame:
      return newGame;
  }
  return menu;
}

namespace {

struct Binding {
  Calls target;
  std::string_view operation;
};

// The new-game and continue pair exclude each other; the one the saved flag names starts on.
enum class Choice { None, NewGame, Continue };
constexpr int kChoiceGroup = 1;

// One control of the main menu, in the order they are built; `slot` is where the entry
// animation finds it.
struct MenuControl {
  std::string_view name;
  ui::ElementSpec place;
  std::string_view label;
  Color colour = style::kMainButton;
  // Rows with fewer than three bindings leave the rest value-initialised, with target Settings and
  // an empty operation, so only the operation tells whether an entry is used.
  Binding bindings[3]{};  // in the order they run; an empty operation is none
  Object* AnimMainMenu::*slot = nullptr;
  Choice choice = Choice::None;
};

constexpr MenuControl kControls[] = {
    {.name = "Vs2PButton",
     .place = {{0, 250}, {700, 170}},
     .label = "2 PLAYERS",
     .bindings = {{Calls::Settings, "GameMode_2P"},
                  {Calls::Animation, "RotateVs2P"},
                  {Calls::Menu, "PlayGameAfterSpin"}},
     .slot = &AnimMainMenu::vs2p},
    {.name = "VsCpuButton",
     .place = {{0, 50}, {700, 170}},
     .label = "VS CPU",
     .bindings = {{Calls::Settings, "GameMode_CPU"},
                  {Calls::Animation, "RotateVsCPU"},
                  {Calls::Menu, "PlayGameAfterSpin"}},
     .slot = &AnimMainMenu::vscpu},
    {.name = "NewGameButton",
     .place = {{-175, -130}, {340, 110}},
     .label = "NEW",
     .colour = style::kChoiceButton,
     .bindings = {{Calls::Settings, "StartNewGame"}, {Calls::NewGame, "SetNewGame"}},
     .choice = Choice::NewGame},
    {.name = "ContinueButton",
     .place = {{175, -130}, {340, 110}},
     .label = "CONTINUE",
     .colour = style::kChoiceButton,
     .bindings = {{Calls::Settings, "Continue_Game"}, {Calls::NewGame, "SetContinueGame"}},
     .choice = Choice::Continue},
    {.name = "SettingsButton",
     .place = {{0, -320}, {700, 150}},
     .label = "SETTINGS",
     .colour = style::kQuietButton,
     .bindings = {{Calls::Animation, "RotateSett"}, {Calls::Menu, "GoToSettingsMenu"}},
     .slot = &AnimMainMenu::sett},
    {.name = "RulesButton",
     .place = {{-180, -510}, {330, 140}},
     .label = "RULES",
     .colour = style::kQuietButton,
     .bindings = {{Calls::Menu, "OpenRules"}, {Calls::Animation, "RotatRules"}},
     .slot = &AnimMainMenu::rules},
    {.name = "QuitButton",
     .place = {{180, -510}, {330, 140}},
     .label = "QUIT",
     .colour = style::kQuietButton,
     .bindings = {{Calls::Animation, "RotateQuit"}, {Calls::Menu, "QuitGame"}},
     .slot = &AnimMainMenu::quit},
    {.name = "CreditsButton",
     .place = {{0, -760}, {300, 90}},
     .label = "CREDITS",
     .colour = style::kQuietButton,
     .bindings = {{Calls::Menu, "CreditsMenu"}}},
};

// Both kinds come back as a Button so the caller binds them alike; for a toggle this relies on
// ui::toggle putting a Button on the same object.
Button& buildControl(Object& canvas, const MenuControl& c, Choice chosen) {
  const std::string name(c.name), label(c.label);
  if (c.choice == Choice::None) return ui::button(canvas, name, c.place, label, c.colour);
  Toggle& toggle = ui::toggle(canvas, name, c.place, label, kChoiceGroup, c.colour);
  // Runs before the caller has bound any operation to this control.
  if (c.choice == chosen) toggle.setOn(true);
  return *toggle.object().get<Button>();
}

}  // namespace

void buildMenuControls(Object& canvas, const MenuTargets& targets, const GameState& state) {
  // A saved value of 1 starts Continue on; any other value, 0 included, starts NewGame on.
  const Choice chosen = state.settings.isNewGAme == 1 ? Choice::Continue : Choice::NewGame;
  for (const MenuControl& c : kControls) {
    Button& button = buildControl(canvas, c, chosen);
    for (const Binding& b : c.bindings)
      if (!b.operation.empty()) button.bind(targets[b.target], b.operation);
    // Member access binds tighter than .*, so this writes the animation member that c.slot points
    // to; rows without a slot, such as CreditsButton, are not handed over.
    if (c.slot) targets.animation.*c.slot = &button.object();
  }
}

}  // namespace bt
