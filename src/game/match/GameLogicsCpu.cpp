// The computer's turn: two opening rules, then win, block or a random free cell.
#include "engine/core/drawing.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/match/GameLogics.h"
#include "game/match/cells.h"
#include "game/match/lines_through.h"
#include "game/match/match_speech.h"
#include "game/presentation/buzz.h"

namespace bt {

namespace {
// The cells at the board's corners, row-major. The random pick indexes this list, so a pick of 2
// means cell 6, the bottom left.
constexpr std::array<int, 4> kCorners{0, 2, 6, 8};
std::string label(int cell) { return std::string(kCellLabels[static_cast<std::size_t>(cell)]); }
}  // namespace

// From hiding the cell's cross on: the steps every strategy ends with once it has chosen.
void GameLogics::takeCellForCpu(int cell) {
  const auto k = static_cast<std::size_t>(cell);
  // The caller must have put this cell's cross in elementoscelto; it is the unused mark here.
  if (elementoscelto) elementoscelto->setActive(false);
  if (m_[k]) m_[k]->setActive(false);
  if (w_[k])
    if (auto* r = w_[k]->get<Renderer>()) r->setEnabled(true);
  board_.xpc[k] = true;
  buzz(engine(), Buzz::Mark);
  engine().announcer().say(match_speech::mark(false, cell));
}

// Runs a second after each mark that leaves the match open, and directly when the computer opens.
// Vittoria schedules it after the computer's own marks and in two-player matches too, so the check
// on counter, mode and winner filters those out. Player 1 marks at 0, Vittoria moves the counter
// to 1 and this call plays; the computer's mark makes it 2, and the next call returns.
void GameLogics::PcTurn() {
  Log& log = engine().log();
  log.line("Turno del PC");
  log.line("Indicizzo i 4 vertici 1,1 1,3 3,1 3,3");
  if (board_.i % 2 != 1 || state_.settings.gameMode != 1 || winX) return;
  log.line("Dispari e gioco vs PC");
  const std::string counter = "Valore di i: " + std::to_string(board_.i);
  log.line(counter);
  log.line(boolText(board_.prima));
  log.line(boolText(board_.xb[4]));
  // First opening rule: take the centre if player 1 left it. Either rule clears prima, so at most
  // one of them is used in a match.
  if (!board_.xb[4] && c_[4] && c_[4]->activeSelf() && board_.prima) {
    log.line("Centro libero, scelgo quello");
    elementoscelto = c_[4];
    takeCellForCpu(4);
    board_.prima = false;
    log.line(counter);
    explosionLocalization = arena_.cellPosition(4);
    ExplodeCPU();
    Vittoria();
    return;
  }
  // Second opening rule: with the centre taken, answer on a random corner.
  if (board_.xb[4] && board_.prima) {
    log.line("Centro occupato nella prima mossa, cerco alternativa...");
    board_.prima = false;
    log.line("entrato in IF prima mossa");
    board_.index = engine().random().range(0, 4);
    log.line("scelta combinazione " + std::to_string(board_.index) + " dei 4 vertici (0, 1, 2, 3)");
    elementoscelto = c_[static_cast<std::size_t>(kCorners[static_cast<std::size_t>(board_.index)])];
    log.line(counter);
    // Turns the chosen cross back into its cell number and checks that the cell is free.
    for (int corner : kCorners) {
      if (elementoscelto != c_[static_cast<std::size_t>(corner)] || !cellFree(corner)) continue;
      log.line("Ho scelto " + label(corner) + " perchè attivo e non selezionato");
      takeCellForCpu(corner);
      log.line(counter);
      explosionLocalization = arena_.cellPosition(corner);
      ExplodeCPU();
      Vittoria();
      return;
    }
    return;
  }
  if (winX || winO) return;
  CpuBestMove();
}

// Takes the first cell in reading order that completes a line of the computer's circles. With
// circles on 0 and 4 and no cross on 8, it takes 8 and wins. Without such a cell the turn passes
// to Blocca, so winning comes before blocking.
void GameLogics::CpuBestMove() {
  Log& log = engine().log();
  log.line("PC Scelta mossa migliore per tentare la vittoria...");
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (board_.xb[static_cast<std::size_t>(cell)] || !completesLine(board_.xpc, cell)) continue;
    elementoscelto = c_[static_cast<std::size_t>(cell)];
    takeCellForCpu(cell);
    log.line("esploso elemento: " + (elementoscelto ? elementoscelto->name() : "") + " " +
             label(cell));
    log.line("indice ha valore: " + std::to_string(board_.index));
    explosionLocalization = arena_.cellPosition(cell);
    ExplodeCPU();
    Vittoria();
    return;
  }
  if (arena_.logsFallbacks) log.line("Il PC non puo vincere, prova il blocco");
  Blocca();
}

// The same search over player 1's crosses, skipping cells the computer holds. Crosses on 0 and 1
// make it take 2; if 2 already has a circle, the search goes on and may end in Random. With two
// threats it blocks only the first in reading order.
void GameLogics::Blocca() {
  Log& log = engine().log();
  if (arena_.logsFallbacks) log.line("entrato nel blocca");
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (board_.xpc[static_cast<std::size_t>(cell)] || !completesLine(board_.xb, cell)) continue;
    elementoscelto = c_[static_cast<std::size_t>(cell)];
    if (cell == 0 && elementoscelto) log.line(elementoscelto->textForm());
    takeCellForCpu(cell);
    log.line("esploso elemento: " + (elementoscelto ? elementoscelto->name() : "") + " " +
             label(cell));
    log.line("indice ha valore: " + std::to_string(board_.index));
    if (cell == 0) log.line("blocco riuscito");
    explosionLocalization = arena_.cellPosition(cell);
    ExplodeCPU();
    Vittoria();
    return;
  }
  log.line("Il PC non puo bloccare, scelgo casualmente");
  Random();
}

void GameLogics::Random() {
  Log& log = engine().log();
  bool anyFree = false;
  // Counted once, because no cell changes until the loop takes one and returns.
  for (int cell = 0; cell < kCellCount; ++cell) anyFree = anyFree || cellFree(cell);
  while (true) {
    log.line("Non è la prima mossa");
    log.line(boolText(board_.prima));
    // Nothing is picked while the opening rules are pending; PcTurn and WhoStartFirst clear prima
    // before coming here.
    if (board_.prima) return;
    log.line("entrato nel random");
    // Draws among all nine cells, not just the free ones. A pick of 4 with the centre taken
    // matches no free cell below, and the loop draws again.
    board_.index = engine().random().range(0, kCellCount);
    log.line(std::to_string(board_.index));
    elementoscelto = c_[static_cast<std::size_t>(board_.index)];
    log.line("elementoscelto " +
             (elementoscelto ? elementoscelto->textForm() : std::string("null")));
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (elementoscelto != c_[static_cast<std::size_t>(cell)] || !cellFree(cell)) continue;
      log.line("PC ha scelto " + label(cell));
      takeCellForCpu(cell);
      explosionLocalization = arena_.cellPosition(cell);
      ExplodeCPU();
      Vittoria();
      return;
    }
    // A full board never reaches here in a match; without this a broken board would hang.
    if (!anyFree) return;
    log.line("RIARRONDAMIZZATO");
  }
}

// With firstmove set, player 1 starts at once on the counter 0 that ResetResult left. Otherwise
// the board stays untouchable during the wait and the computer makes the first mark.
Sequence GameLogics::WhoStartFirst() {
  Log& log = engine().log();
  log.line("AI Starting First " + std::string(boolText(firstmove)));
  if (firstmove) {
    if (textTurn) textTurn->text = "Your Turn";
    log.line("Valore di i: " + std::to_string(board_.i));
    board_.startcpufirst = false;
    EnaInput();
    sayTurn();
    co_return;
  }
  if (textTurn) textTurn->text = "A.I. Turn";
  engine().announcer().say(match_speech::turn(false, true));
  co_await wait(3.2f);
  EnaInput();
  log.line("Input Enabled");
  log.line("AI Starting First " + std::string(boolText(firstmove)));
  // PcTurn acts only on an odd counter, so this must come before the call. It also shifts the
  // count by one: the ninth mark then falls on 9, which startcpufirst tells Vittoria.
  board_.i = 1;
  board_.startcpufirst = true;
  // Skips both opening rules; on an empty board there is nothing to win or block, so the first
  // mark is random.
  board_.prima = false;
  PcTurn();
}

}  // namespace bt
