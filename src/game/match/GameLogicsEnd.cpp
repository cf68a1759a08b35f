// The win check and the end of a match.
#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets.h"
#include "game/match/GameLogics.h"
#include "game/match/cells.h"
#include "game/match/match_speech.h"
#include "game/presentation/buzz.h"
#include "game/settings/pref_keys.h"
#include "game/settings/quality_levels.h"

namespace bt {

namespace {
constexpr float kCpuAnswerSeconds = 1.0f;
// Added to the wait before it, this gives the time until the winner scene: 2.6 seconds after a
// draw, 4.6 after a win.
constexpr float kCameraMoveSeconds = 0.6f;
constexpr float kCameraWaitAfterDraw = 2.0f;
constexpr float kCameraWaitAfterWin = 4.0f;
constexpr float kWinnerSceneWithoutEffects = 2.0f;
}  // namespace

void GameLogics::logScores() {
  Log& log = engine().log();
  log.line("scoreX: " + std::to_string(board_.scoreX));
  log.line("scoreO: " + std::to_string(board_.scoreO));
}

// winner must be set before ScoreUI, which saves and announces it and, through CameraOnWall,
// chooses the wait by it.
void GameLogics::win(Side side) {
  SpawnSparkles();
  buzz(engine(), Buzz::Win);
  switch (side) {
    // Player 1 wins on an even counter and player 2 only in two-player mode, so PcTurn's own
    // checks already stop a pending call in both cases.
    case Side::Player1:
      winX = true;
      winner = "Cross Winner";
      ++board_.scoreX;
      break;
    case Side::Player2:
      winO = true;
      winner = "Circle Winner";
      ++board_.scoreO;
      break;
    case Side::Cpu:
      winO = true;
      winner = "Ai Winner";
      // Leaves the counter even, so a PcTurn still pending from the last mark finds nothing.
      ++board_.i;
      ++board_.scoreO;
      break;
  }
  ScoreUI();
  logScores();
  // Indexed by Side, so the order must match the enum's.
  constexpr std::string_view kMarkers[] = {"Caso 1", "Caso 2", "Caso 3"};
  engine().log().line(kMarkers[static_cast<int>(side)]);
}

void GameLogics::draw(std::string_view logMarker) {
  winner = "Draw";
  logScores();
  engine().log().line("startcpufirst " + std::string(boolText(board_.startcpufirst)));
  engine().log().line(logMarker);
  ScoreUI();
}

// Called after each mark, before the counter moves on. Lines are checked first, so a ninth mark
// that completes one is a win, not a draw.
void GameLogics::Vittoria() {
  if (firstCompleteLine(board_.xb) >= 0) return win(Side::Player1);
  if (firstCompleteLine(board_.cb) >= 0) return win(Side::Player2);
  if (firstCompleteLine(board_.xpc) >= 0) return win(Side::Cpu);
  const bool decided = winX || winO;
  // Counting from 0, the ninth mark is made at 8; when the computer opened, counting began at 1
  // and it is made at 9.
  if (!decided && !board_.startcpufirst && board_.i == 8) return draw("Caso 4");
  if (!decided && board_.startcpufirst && board_.i == 9) {
    board_.i = 10;  // even, like every other end of a match against the computer
    return draw("Caso 5");
  }
  ++board_.i;
  // Scheduled in both modes; PcTurn itself returns when it is not the computer's move.
  invoke("PcTurn", kCpuAnswerSeconds);
  Log& log = engine().log();
  log.line("Caso new");
  log.line("startcpufirst " + std::string(boolText(board_.startcpufirst)));
  log.line("Valore di i: " + std::to_string(board_.i));
  sayTurn();
}

// Closes the board and the back button first, so nothing interferes while the end plays out, then
// stores the result and starts the way to the winner scene.
void GameLogics::ScoreUI() {
  DisInput();
  if (Object* back = engine().find("BackButton"))
    if (auto* button = back->get<Button>()) button->interactable = false;
  engine().prefs().setText(keys::kCurrentWinner, winner);
  engine().log().line(winner);
  engine().announcer().say(match_speech::outcome(winner));
  CameraOnWall();
}

void GameLogics::CameraOnWall() {
  if (!effectsAt(currentQuality)) {
    invoke("GoToWinnerScene", kWinnerSceneWithoutEffects);
    return;
  }
  const float wait = winner == "Draw" ? kCameraWaitAfterDraw : kCameraWaitAfterWin;
  if (cameraHolder)
    engine()
        .tweens()
        .moveLocal(*cameraHolder, Axis::Z, arena_.cameraTargetZ, kCameraMoveSeconds)
        .after(wait)
        .ease(Ease::OutQuad);
  // Timed to the end of the camera's move, and scheduled even without a camera holder.
  invoke("GoToWinnerScene", wait + kCameraMoveSeconds);
}

void GameLogics::GoToWinnerScene() {
  // Both time settings return to normal before loading, so a match's slow motion does not carry
  // into the next scene.
  engine().time().setTimeScale(1);
  engine().time().setFixedDeltaTime(Time::kDefaultFixedStep);
  engine().loadScene(arena_.winnerScene);
}

}  // namespace bt
