/*
 * Dresses the result screen once, in start(), from the outcome label held in the preferences. The
 * label is reduced to a Mood, which picks the groups to show and the colours, while the headline's
 * words come from a table that also looks at the game mode. The scores are read from the arena's
 * board record. Scene handles left empty are skipped.
 */
#include "game/results/ResultMood.h"

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets.h"
#include "game/settings/pref_keys.h"

namespace bt {

namespace {
constexpr float kTrophyPulse = 0.9f;
constexpr float kTrophyPulseSeconds = 0.8f;
// A lost match's card keeps a little of its arena's colour.
constexpr float kLossGrey = 0.6f;
constexpr Color kLossTitle{0.72f, 0.78f, 0.88f, 1};
constexpr Color kDrawTitle{0.85f, 0.9f, 1, 1};

struct Headline {
  std::string_view outcome;
  int gameMode;  // 0: any
  std::string_view text;
};
// Against the computer the player is the cross.
constexpr int kAgainstTheComputer = 1;
// The first matching row wins, so a row for one mode must stand before the row for any mode with
// the same outcome. "Cross Winner" gives "YOU WIN" in mode 1 and "X WINS" in any other.
constexpr Headline kHeadlines[] = {
    {"Cross Winner", kAgainstTheComputer, "YOU WIN"},
    {"Cross Winner", 0, "X WINS"},
    {"Circle Winner", 0, "O WINS"},
    {"Ai Winner", 0, "YOU LOSE"},
    {"Draw", 0, "DRAW"},
};
}  // namespace

std::string_view ResultMood::headlineOf(std::string_view outcome, int gameMode) {
  for (const Headline& h : kHeadlines)
    if (h.outcome == outcome && (h.gameMode == 0 || h.gameMode == gameMode)) return h.text;
  return "";
}

ResultMood::Mood ResultMood::moodOf(std::string_view outcome) {
  if (outcome == "Cross Winner" || outcome == "Circle Winner") return Mood::Win;
  if (outcome == "Ai Winner") return Mood::Loss;
  // An empty or unknown label also counts as a draw, though headlineOf gives it no words.
  return Mood::Draw;
}

void ResultMood::start() {
  const std::string outcome = engine().prefs().getText(keys::kCurrentWinner, "");
  const Mood mood = moodOf(outcome);
  if (headline) {
    headline->text = headlineOf(outcome, state_.settings.gameMode);
    // A win keeps the colour the scene gave the headline.
    headline->color = mood == Mood::Loss   ? kLossTitle
                      : mood == Mood::Draw ? kDrawTitle
                                           : headline->color;
  }
  const BoardRecord& board = state_.boards[arenaIndex(arena_)];
  if (crosses) crosses->text = std::to_string(board.scoreX);
  if (circles) circles->text = std::to_string(board.scoreO);
  for (auto [group, shown] : {std::pair{win, mood == Mood::Win},
                              {trophy, mood == Mood::Win},
                              {confetti, mood == Mood::Win},
                              {loss, mood == Mood::Loss},
                              {draw, mood == Mood::Draw}})
    if (group) group->setActive(shown);
  // The pulse is relative to the trophy's own scale: one placed at 2 swings between 2 and 1.8.
  if (mood == Mood::Win && trophy)
    engine()
        .tweens()
        .scale(*trophy, trophy->transform().localScale() * kTrophyPulse, kTrophyPulseSeconds)
        .ease(Ease::InOutSine)
        .pingPong();
  if (mood == Mood::Loss && title) title->color = kLossTitle;
  if (mood == Mood::Loss && card) {
    Color& c = card->color;
    // Each channel moves 60% of the way to the mean of the three, and alpha stays. A card of 0.9,
    // 0.3, 0.3 has a mean of 0.5 and becomes 0.66, 0.42, 0.42.
    const float grey = (c.r + c.g + c.b) / 3;
    c = {c.r + (grey - c.r) * kLossGrey, c.g + (grey - c.g) * kLossGrey,
         c.b + (grey - c.b) * kLossGrey, c.a};
  }
}

}  // namespace bt
