/*
 * Runs a match from scene start to each tap's result. A hit object goes through tapped to
 * TestOnMouseDown, which marks the cell for whoever is to move, plays the effect and calls
 * Vittoria to end the match or pass the turn. The parity of board_.i decides whose turn it is:
 * even is player 1, odd is player 2 or the computer. board_ refers into the GameState, so scores
 * outlast the scene, while the marks are cleared in start.
 */
#include "game/match/GameLogics.h"

#include "engine/core/box_collider.h"
#include "engine/core/drawing.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/physics/raycast.h"
#include "engine/ui/widgets.h"
#include "game/match/cells.h"
#include "game/match/match_speech.h"
#include "game/presentation/buzz.h"

namespace bt {

GameLogics::GameLogics(GameState& state, const ArenaRules& arena)
    : state_(state), arena_(arena), board_(state.board(arena.number)) {
  // The opener is the one drawn before this scene was built; a later draw is for the next visit.
  firstmove = state.opener.randomNumber;
  for (int k = 0; k < kCellCount; ++k) blocks[static_cast<std::size_t>(k)] = arena.cellPosition(k);
}

// Vittoria and CameraOnWall schedule PcTurn and GoToWinnerScene by these strings, so a name
// changed here must change there too. WhoStartFirst is bound to the wrapper that starts it as a
// sequence.
std::span<const Operation> GameLogics::operations() const {
  static constexpr Operation kOps[] = {
      op<&GameLogics::ResetResult>("ResetResult"),
      op<&GameLogics::DisInput>("DisInput"),
      op<&GameLogics::EnaInput>("EnaInput"),
      op<&GameLogics::TestOnMouseDown>("TestOnMouseDown"),
      op<&GameLogics::Vittoria>("Vittoria"),
      op<&GameLogics::ScoreUI>("ScoreUI"),
      op<&GameLogics::CameraOnWall>("CameraOnWall"),
      op<&GameLogics::GoToWinnerScene>("GoToWinnerScene"),
      op<&GameLogics::PcTurn>("PcTurn"),
      op<&GameLogics::CpuBestMove>("CpuBestMove"),
      op<&GameLogics::Blocca>("Blocca"),
      op<&GameLogics::Random>("Random"),
      op<&GameLogics::StartWhoStartFirst>("WhoStartFirst"),
      op<&GameLogics::Explode>("Explode"),
      op<&GameLogics::ExplodeCPU>("ExplodeCPU"),
      op<&GameLogics::SpawnSparkles>("SpawnSparkles"),
  };
  return kOps;
}

void GameLogics::start() {
  EngineAccess& e = engine();
  if (Object* music = e.find("MainMenuTrack")) e.destroy(*music);
  // The effects test this copy, not the engine's current level.
  currentQuality = e.quality().level;
  ResetResult();
  for (int k = 0; k < kCellCount; ++k) {
    const std::string suffix(kCellNames[static_cast<std::size_t>(k)]);
    m_[static_cast<std::size_t>(k)] = e.find("a" + suffix, true);
  }
  for (int k = 0; k < kCellCount; ++k) {
    const std::string suffix(kCellNames[static_cast<std::size_t>(k)]);
    w_[static_cast<std::size_t>(k)] = e.find("w" + suffix, true);
    c_[static_cast<std::size_t>(k)] = e.find("c" + suffix, true);
  }
  // Only the renderers go off. The mark objects stay active, and PcTurn reads an active centre
  // cross as a sign that the centre is unused.
  for (Object* mark : w_)
    if (auto* r = mark ? mark->get<Renderer>() : nullptr) r->setEnabled(false);
  for (Object* mark : c_)
    if (auto* r = mark ? mark->get<Renderer>() : nullptr) r->setEnabled(false);
  // Needs m_ filled above. Input stays off until the chosen mode turns it on.
  DisInput();
  switch (state_.settings.gameMode) {
    case 1:
      StartWhoStartFirst();
      break;
    case 2:
      if (textTurn) textTurn->text = "Your Turn";
      // Player 1 opens at counter 0, so Vittoria looks for the draw at 8.
      board_.startcpufirst = false;
      EnaInput();
      sayTurn();
      break;
    default:
      break;  // no mode chosen: the board stays untouchable
  }
}

void GameLogics::update() {
  EngineAccess& e = engine();
  if (!e.input().pointerDown()) return;
  const auto hit = raycastFromScreen(e, e.input().pointerPosition());
  if (hit) tapped(*hit->object);
}

// TestOnMouseDown takes no argument and reads the hit object from colpito, so it must be set
// first.
void GameLogics::tapped(Object& object) {
  colpito = &object;
  engine().log().line("cliccato " + colpito->textForm() + "tag " + colpito->tag());
  TestOnMouseDown();
}

// Clears one match only: the scores, startcpufirst and the last random pick stay.
void GameLogics::ResetResult() {
  board_.xb = {};
  board_.cb = {};
  board_.xpc = {};
  board_.prima = true;
  board_.i = 0;
  engine().log().line("Ho resettato i valori per una nuova partita");
}

void GameLogics::DisInput() {
  engine().log().line("Disabilitati i comandi");
  for (Object* cell : m_)
    if (auto* box = cell ? cell->get<BoxCollider>() : nullptr) box->setEnabled(false);
}

// Switches on the colliders of taken cells as well; those stay out of reach because placeMark and
// takeCellForCpu made their blocks inactive.
void GameLogics::EnaInput() {
  engine().log().line("Riabilitati i comandi");
  for (Object* cell : m_)
    if (auto* box = cell ? cell->get<BoxCollider>() : nullptr) box->setEnabled(true);
}

int GameLogics::tappedCell() const {
  // A direct call of TestOnMouseDown without a tap has nothing hit: no cell, no mark.
  if (!colpito) return -1;
  for (int k = 0; k < kCellCount; ++k)
    if (kCellTags[static_cast<std::size_t>(k)] == colpito->tag()) return k;
  return -1;
}

// Player 2's flags need no test, since placeMark deactivates the block whichever side marks it.
bool GameLogics::cellFree(int cell) const {
  const auto k = static_cast<std::size_t>(cell);
  return m_[k] && m_[k]->activeSelf() && !board_.xb[k] && !board_.xpc[k];
}

std::array<bool, 9>& GameLogics::flags(Side side) {
  switch (side) {
    case Side::Player1:
      return board_.xb;
    case Side::Player2:
      return board_.cb;
    case Side::Cpu:
      break;
  }
  return board_.xpc;
}

void GameLogics::placeMark(int cell, Side side) {
  const auto k = static_cast<std::size_t>(cell);
  const bool cross = side == Side::Player1;
  // An inactive block takes no further tap, which keeps a cell from being marked twice.
  if (m_[k]) m_[k]->setActive(false);
  if (Object* unused = cross ? w_[k] : c_[k]) unused->setActive(false);
  if (Object* shown = cross ? c_[k] : w_[k])
    if (auto* r = shown->get<Renderer>()) r->setEnabled(true);
  flags(side)[k] = true;
  buzz(engine(), Buzz::Mark);
  engine().announcer().say(match_speech::mark(cross, cell));
}

void GameLogics::sayTurn() {
  engine().announcer().say(match_speech::turn(board_.i % 2 == 0, state_.settings.gameMode != 2));
}

// A tap on something that is no cell returns before Vittoria, so it neither marks nor uses up a
// turn. The order matters: the explosion spawns at explosionLocalization, and Vittoria reads the
// flags placeMark sets.
void GameLogics::TestOnMouseDown() {
  Log& log = engine().log();
  log.line("Rilevato click del mouse");
  const int mode = state_.settings.gameMode;
  if (board_.i % 2 != 0) {
    if (mode != 2) return;  // the computer is to move: taps wait
    log.line("Dispari e gioco vs Player2");
    log.line("gamemode" + std::to_string(mode));
    const int cell = tappedCell();
    if (cell < 0) return;
    log.line("Player2 ha scelto " + std::string(kCellLabels[static_cast<std::size_t>(cell)]));
    explosionLocalization = arena_.cellPosition(cell);
    placeMark(cell, Side::Player2);
    ExplodeCPU();
  } else {
    log.line("Pari, turno del Player1");
    const int cell = tappedCell();
    if (cell < 0) return;
    log.line("Player1 ha scelto " + std::string(kCellLabels[static_cast<std::size_t>(cell)]));
    explosionLocalization = arena_.cellPosition(cell);
    placeMark(cell, Side::Player1);
    Explode();
  }
  Vittoria();
}

}  // namespace bt
