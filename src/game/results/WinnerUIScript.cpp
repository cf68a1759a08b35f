/*
 * Presents a finished match and leads away from it. start() loads the saved win count and the
 * outcome label, and MatchDone then writes the texts, speaks the result and may raise the count.
 * MatchDone relies on both values, so they must be loaded first. The two ways out remove the
 * outcome label before they load the next scene.
 */
#include "game/results/WinnerUIScript.h"

#include <limits>

#include "engine/core/audio_source.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/prefs/preferences.h"
#include "engine/services/ads.h"
#include "engine/ui/widgets.h"
#include "game/match/match_speech.h"
#include "game/settings/pref_keys.h"

namespace bt {

std::span<const Operation> WinnerUIScript::operations() const {
  static constexpr Operation kOps[] = {
      op<&WinnerUIScript::MatchDone>("MatchDone"),
      op<&WinnerUIScript::ExitMainMenu>("ExitMainMenu"),
      op<&WinnerUIScript::StartNewGame>("StartNewGame"),
      op<&WinnerUIScript::RemoveBannerAds>("RemoveBannerAds"),
  };
  return kOps;
}

// Picks by exact label; an empty or unknown one gives null, and start() then plays nothing.
AudioSource* WinnerUIScript::soundFor(std::string_view outcome) const {
  if (outcome == "Cross Winner" || outcome == "Circle Winner") return audiowin;
  if (outcome == "Ai Winner") return audiolose;
  if (outcome == "Draw") return audiodraw;
  return nullptr;
}

void WinnerUIScript::logScoreSaved() {
  engine().log().line("score saved: " + std::to_string(scoreSaved));
}

void WinnerUIScript::start() {
  engine().quality().targetFrameRate = kFrameRate;
  engine().ads().showBanner(BannerPosition::TopLeft);
  scoreSaved = engine().prefs().getInt(keys::kScoreSaved, 0);
  logScoreSaved();
  ResultWinner = engine().prefs().getText(keys::kCurrentWinner, "");
  MatchDone();
  if (AudioSource* sound = soundFor(ResultWinner)) sound->play();
}

void WinnerUIScript::setText(std::string_view child, std::string text) {
  // Texts are found by path under this arena's screen prefix, so renaming a scene object breaks
  // the link without an error: a path that finds no object, or one without a Text, is passed over.
  const std::string path = std::string(screen_.prefix) + "/" + std::string(child);
  if (Object* o = engine().find(path, true))
    if (auto* t = o->get<Text>()) t->text = std::move(text);
}

void WinnerUIScript::MatchDone() {
  const BoardRecord& board = state_.board(arena_.number);
  setText("TextWinner", ResultWinner);
  setText("WinX", "Score X: " + std::to_string(board.scoreX));
  setText("WinO", "Score O: " + std::to_string(board.scoreO));
  Announcer& voice = engine().announcer();
  voice.say(match_speech::outcome(ResultWinner));
  voice.say("Score X: " + std::to_string(board.scoreX) +
            ", score O: " + std::to_string(board.scoreO));
  // Only a win by the cross counts, and only on screens whose catalogue row asks for it; the texts
  // and speech above run for every outcome.
  if (!screen_.countsScoreSaved || ResultWinner != "Cross Winner") return;
  // A count at the top of its range (a hand-edited save) stays there rather than overflow.
  if (scoreSaved < std::numeric_limits<int>::max()) ++scoreSaved;
  logScoreSaved();
  // Stored at once, so the count does not depend on which way the player leaves.
  engine().prefs().setInt(keys::kScoreSaved, scoreSaved);
  logScoreSaved();
}

void WinnerUIScript::ExitMainMenu() {
  // With the label gone, a later read gets the empty default instead of this match's outcome.
  engine().prefs().remove(keys::kCurrentWinner);
  engine().loadScene("Menu");
}

void WinnerUIScript::StartNewGame() {
  engine().prefs().remove(keys::kCurrentWinner);
  engine().loadScene(arena_.scene);
}

void WinnerUIScript::RemoveBannerAds() { engine().ads().destroyBanner(); }

}  // namespace bt
