#pragma once
#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

// The running game's settings: selected arena, game mode and the new-or-continue choice, which
// live in the run's GameState; at scene start it loads the saved arena, quality and sound switch.
class DefaultSettingsScript : public Behaviour {
 public:
  explicit DefaultSettingsScript(GameState& state) : state_(state) {}

  void start() override;
  std::span<const Operation> operations() const override;

  void SelettoreMappa();
  void SelectedQuality();
  void SetVol();
  void GameMode_CPU();
  void GameMode_2P();
  void StartNewGame();
  void Continue_Game();
  void Reset();

  int qualitySel = 0;
  int setVol = 0;

 private:
  GameState& state_;
};

}  // namespace bt
