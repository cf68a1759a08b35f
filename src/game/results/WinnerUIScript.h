#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

class AudioSource;

// What differs between the five winner screens.
struct WinnerScreen {
  int arena;
  std::string_view scriptName;  // the object that carries the screen's script
  std::string_view prefix;      // parent of "TextWinner", "WinX" and "WinO"
  bool countsScoreSaved;        // arena 1 reads "Score Saved" but never counts it
};

inline constexpr std::array<WinnerScreen, 5> kWinnerScreens{{
    {1, "Winner01UIScript", "winUI", false},
    {2, "Winner02UIScript", "winUI02", true},
    {3, "Winner03UIScript", "winUI03", true},
    {4, "Winner04UIScript", "winUI04", true},
    {5, "Winner05UIScript", "winUI05", true},
}};

constexpr const WinnerScreen& winnerScreen(int arena) {
  return kWinnerScreens[static_cast<std::size_t>(arena - 1)];
}

// The winner screen of one arena: the outcome, the arena's running scores and a sound; counts
// player 1's wins on arenas 2 to 5; leads to a new match or to the menu. One class serves the
// five screens (Winner01UIScript … Winner05UIScript) from their row of the table above.
class WinnerUIScript : public Behaviour {
 public:
  static constexpr int kFrameRate = 60;

  WinnerUIScript(GameState& state, const WinnerScreen& screen) : state_(state), screen_(screen) {}
  void start() override;
  std::span<const Operation> operations() const override;

  void MatchDone();
  void ExitMainMenu();
  void StartNewGame();
  void RemoveBannerAds();

  std::string ResultWinner;
  int scoreSaved = 0;

  // Scene content.
  AudioSource* audiowin = nullptr;
  AudioSource* audiodraw = nullptr;
  AudioSource* audiolose = nullptr;

 private:
  void setText(std::string_view child, std::string text);
  void logScoreSaved();
  AudioSource* soundFor(std::string_view outcome) const;

  GameState& state_;
  const WinnerScreen& screen_;
};

}  // namespace bt
