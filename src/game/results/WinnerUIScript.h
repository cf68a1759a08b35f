#pragma once
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/arenas/arena.h"
#include "game/game_state.h"

namespace bt {

class AudioSource;

// The winner screen of one arena: the outcome, the arena's running scores and a sound; counts
// player 1's wins on arenas 2 to 5; leads to a new match or to the menu. One class serves the
// screens (Winner01UIScript …) from their arenas' rows of the catalogue.
class WinnerUIScript : public Behaviour {
 public:
  static constexpr int kFrameRate = 60;

  WinnerUIScript(GameState& state, const Arena& arena)
      : state_(state), arena_(arena.rules), screen_(arena.winner) {}
  void start() override;
  std::span<const Operation> operations() const override;

  void MatchDone();
  void ExitMainMenu();
  void StartNewGame();
  void RemoveBannerAds();

  std::string ResultWinner;
  int scoreSaved = 0;

  // Scene content.
  Handle<AudioSource> audiowin;
  Handle<AudioSource> audiodraw;
  Handle<AudioSource> audiolose;

 private:
  void setText(std::string_view child, std::string text);
  void logScoreSaved();
  AudioSource* soundFor(std::string_view outcome) const;

  GameState& state_;
  const ArenaRules& arena_;
  const WinnerScreen& screen_;
};

}  // namespace bt
