#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

// The rewards of a finished match against the computer: coins for a win, and every eighth loss
// and tenth draw an interstitial with a consolation. Sits beside the winner screen.
class AdsLogic : public Behaviour {
 public:
  static constexpr float kLossesPerAdvert = 8;
  static constexpr float kDrawsPerAdvert = 10;

  explicit AdsLogic(GameState& state) : state_(state) {}
  void start() override;
  void update() override;
  std::span<const Operation> operations() const override;

  void UpdateValue();
  void StartADSForLose();
  void StartADSForDraw();
  void StartADSforEarnMoney();

  std::string ResultWinner;

 private:
  static constexpr float increaseby150 = 150;
  static constexpr float increaseby25 = 25;
  static constexpr float increaseby10 = 10;
  static constexpr float increaseby1 = 1;
  // Shows an interstitial when one is ready; the consolation is paid either way.
  void consolation(std::string_view logLine, float& counter, std::string_view key);

  GameState& state_;
};

}  // namespace bt
