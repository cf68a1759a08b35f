#pragma once
#include <optional>

#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

class AudioSource;
class Text;

// A wallet display. The saved balances are the record: every display reloads them each frame
// into the run's wallet and shows them, so a balance saved by anyone shows by the next frame.
class CoinManager : public Behaviour {
 public:
  static constexpr float increaseby10 = 10;
  static constexpr float decreaseby10 = 10;

  explicit CoinManager(GameState& state) : state_(state) {}
  void update() override;
  std::span<const Operation> operations() const override;

  void IncreaseCoin();
  void DecreaseCoin();
  void IncreaseGold();
  void DecreaseGold();

  // Scene content.
  Handle<Text> coinTXT;
  Handle<Text> goldTXT;
  Handle<AudioSource> coinSound;  // rings whenever the balance has grown since last frame

 private:
  GameState& state_;
  std::optional<float> shownCoins_;  // none before the first frame: opening a wallet is silent
};

// Add-and-save: how every earning reaches the wallet, so the next refresh keeps it.
void addCoins(EngineAccess& engine, GameState& state, float amount);

}  // namespace bt
