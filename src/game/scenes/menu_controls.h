#pragma once
#include "game/game_state.h"
#include "game/settings/AnimMainMenu.h"
#include "game/settings/DefaultSettingsScript.h"
#include "game/settings/IsNewGame.h"
#include "game/settings/MainMenu.h"

namespace bt {

class Object;

// Who a menu control calls.
enum class Calls { Settings, Animation, Menu, NewGame };

// The behaviours the menu's controls call.
struct MenuTargets {
  DefaultSettingsScript& settings;
  AnimMainMenu& animation;
  MainMenu& menu;
  IsNewGame& newGame;

  Behaviour& operator[](Calls c) const;
};

// The main menu's buttons and the new-game / continue pair, from their table of rows.
void buildMenuControls(Object& canvas, const MenuTargets& targets, const GameState& state);

}  // namespace bt
