#include "game/scenes/menu_controls.h"

#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/builders.h"
#include "game/scenes/style.h"
#include "game/settings/menu_motion.h"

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

// One control of the main menu, top row first, and in a row the one whose place another flies
// past first; `slot` is where the entry animation finds it.
struct MenuControl {
  std::string_view name;
  ui::ElementSpec place;
  std::string_view label;
  Color colour = style::kMainButton;
  Binding bindings[3]{};  // in the order they run; an empty operation is none
  Handle<Object> AnimMainMenu::*slot = nullptr;
  Choice choice = Choice::None;
  // A control the entry does not fly in shows up here, once the flying buttons have come down
  // past its row and bounced clear of it; 0 stands from the start.
  float entersAt = 0;
  bool main = false;  // where the keyboard's focus starts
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
     .slot = &AnimMainMenu::vscpu,
     .main = true},
    {.name = "NewGameButton",
     .place = {{-175, -130}, {340, 110}},
     .label = "NEW",
     .colour = style::kChoiceButton,
     .bindings = {{Calls::Settings, "StartNewGame"}, {Calls::NewGame, "SetNewGame"}},
     .choice = Choice::NewGame,
     .entersAt = 1.3f},
    {.name = "ContinueButton",
     .place = {{175, -130}, {340, 110}},
     .label = "CONTINUE",
     .colour = style::kChoiceButton,
     .bindings = {{Calls::Settings, "Continue_Game"}, {Calls::NewGame, "SetContinueGame"}},
     .choice = Choice::Continue,
     .entersAt = 1.35f},
    {.name = "SettingsButton",
     .place = {{0, -320}, {700, 150}},
     .label = "SETTINGS",
     .colour = style::kQuietButton,
     .bindings = {{Calls::Animation, "RotateSett"}, {Calls::Menu, "GoToSettingsMenu"}},
     .slot = &AnimMainMenu::sett},
    {.name = "QuitButton",
     .place = {{190, -510}, {310, 140}},
     .label = "QUIT",
     .colour = style::kQuietButton,
     .bindings = {{Calls::Animation, "RotateQuit"}, {Calls::Menu, "QuitGame"}},
     .slot = &AnimMainMenu::quit},
    {.name = "RulesButton",
     .place = {{-190, -510}, {310, 140}},
     .label = "RULES",
     .colour = style::kQuietButton,
     .bindings = {{Calls::Menu, "OpenRules"}, {Calls::Animation, "RotatRules"}},
     .slot = &AnimMainMenu::rules},
    {.name = "CreditsButton",
     .place = {{0, -760}, {300, 90}},
     .label = "CREDITS",
     .colour = style::kQuietButton,
     .bindings = {{Calls::Menu, "CreditsMenu"}},
     .entersAt = 1.45f},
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
  const Choice chosen = state.settings.isNewGAme == 1 ? Choice::Continue : Choice::NewGame;
  // Built from the bottom row up, so each row is drawn over the rows below it: a button flying
  // in to a lower row passes under the rows above, never over a control where it stands.
  for (auto it = std::rbegin(kControls); it != std::rend(kControls); ++it) {
    const MenuControl& c = *it;
    Button& button = buildControl(canvas, c, chosen);
    button.mainControl = c.main;
    for (const Binding& b : c.bindings)
      if (!b.operation.empty()) button.bind(targets[b.target], b.operation);
    if (c.slot) targets.animation.*c.slot = &button.object();
    if (c.entersAt > 0) menu::popIn(canvas.engine().tweens(), &button.object(), c.entersAt);
  }
}

}  // namespace bt
