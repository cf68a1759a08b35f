#pragma once
#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "game/arenas/arena_rules.h"
#include "game/game_state.h"

namespace bt {

class Text;
class TimeManager;

// The match controller of an arena scene: board, turns, taps, the computer's moves, the win
// check and the end of the match. One class serves all five arenas; the arena's constants come
// from its row of the arena catalogue and its board from the run's GameState.
class GameLogics : public Behaviour {
 public:
  GameLogics(GameState& state, const ArenaRules& arena);

  void start() override;
  void update() override;
  std::span<const Operation> operations() const override;

  // Board and turns.
  void ResetResult();
  void DisInput();
  void EnaInput();
  void TestOnMouseDown();
  // What a tap that hit `object` does; the keyboard's cell cursor comes the same way.
  void tapped(Object& object);
  // Win check and the end of a match.
  void Vittoria();
  void ScoreUI();
  void CameraOnWall();
  void GoToWinnerScene();
  // The computer.
  void PcTurn();
  void CpuBestMove();
  void Blocca();
  void Random();
  Sequence WhoStartFirst();
  void StartWhoStartFirst() { startSequence(WhoStartFirst()); }
  // Placement effects.
  void Explode();
  void ExplodeCPU();
  void SpawnSparkles();

  const ArenaRules& arena() const { return arena_; }
  BoardRecord& board() { return board_; }

  // Scene content, set by the scene builder.
  Template explosionEffect;
  Template explosionEffectCPU;
  Template LineSparkle_PS;
  Handle<TimeManager> timeManager;
  Handle<Object> cameraHolder;
  Handle<Text> textTurn;
  float delay = 0;
  float countdown = 0;

  // Fields a match reads and writes.
  int currentQuality = 0;
  bool winX = false;
  bool winO = false;
  std::string winner;
  bool firstmove = false;
  Vec3 explosionLocalization{};
  std::array<Vec3, 9> blocks{};  // block11 … block33: the ends of the winning sparkle
  Handle<Object> elementoscelto;
  Handle<Object> colpito;

 private:
  enum class Side { Player1, Player2, Cpu };
  std::array<bool, 9>& flags(Side side);
  // Hides the cell and its unused mark, shows the side's mark and sets the side's flag.
  void placeMark(int cell, Side side);
  void takeCellForCpu(int cell);  // the computer's steps from hiding the cross to Vittoria
  void win(Side side);
  void draw(std::string_view logMarker);
  void logScores();
  int tappedCell() const;  // the cell whose tag colpito carries, or -1
  bool cellFree(int cell) const;
  // Says whose turn it is now, for a screen reader.
  void sayTurn();

  GameState& state_;
  const ArenaRules& arena_;
  BoardRecord& board_;
  std::array<Handle<Object>, 9> m_{};  // cell blocks "a11" … "a33"
  std::array<Handle<Object>, 9> c_{};  // crosses "c11" … "c33"
  std::array<Handle<Object>, 9> w_{};  // circles "w11" … "w33"
};

}  // namespace bt
