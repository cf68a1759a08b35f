/*
 * Turns a press on a level's button into an engine quality level and a saved preference, and draws
 * the buttons and the five lines to match. Each frame the level is read again from the preference
 * and everything is redrawn, so a change saved elsewhere shows without a call to this class.
 */
#include "game/settings/GraphicsOptions.h"

#include <string>
#include <utility>

#include "engine/core/engine_access.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets.h"
#include "game/settings/pref_keys.h"
#include "game/settings/quality_words.h"

namespace bt {

namespace {

constexpr Color kChosen{1, 1, 1, 1};
constexpr Color kNotChosen{1, 1, 1, 0.5f};
// Whose colours the chosen and the other buttons are made from.
constexpr std::size_t kColoursFrom = 1;
// The model button's index must be a row of the level table, or levelButtons would be read past
// its end.
static_assert(kColoursFrom < std::size(kQualityLevels));

void setText(Text* t, std::string s) {
  if (t) t->text = std::move(s);
}

// Each level's operation under the name its row gives it, then the check.
template <std::size_t... Level>
constexpr auto operationsOf(std::index_sequence<Level...>) {
  // One entry for each level and one more for the check, so a new row in the table gets its
  // operation without a change here.
  return std::array<Operation, sizeof...(Level) + 1>{
      op<&GraphicsOptions::SetQuality<int(Level)>>(kQualityLevels[Level].operation)...,
      op<&GraphicsOptions::CheckCurrentQuality>("CheckCurrentQuality")};
}

}  // namespace

std::span<const Operation> GraphicsOptions::operations() const {
  static constexpr auto kOps = operationsOf(std::make_index_sequence<std::size(kQualityLevels)>());
  return kOps;
}

// The saved choice is what the menu shows, also when the engine runs another level for now.
void GraphicsOptions::update() {
  currentQuality = engine().prefs().getInt(keys::kDefQual, kDefaultQualityLevel);
  CheckCurrentQuality();
}

void GraphicsOptions::setQuality(int level) {
  engine().quality().setLevel(level);
  // The level is read back, so the log names the one the engine really took. The preference gets
  // the one asked for, and the next update shows that.
  currentQuality = engine().quality().level;
  engine().prefs().setInt(keys::kDefQual, level);
  engine().log().line("Quality: " + std::to_string(currentQuality));
  CheckCurrentQuality();
}

void GraphicsOptions::CheckCurrentQuality() {
  const Button* model = levelButtons[kColoursFrom];
  if (!model) return;
  // Both looks are copied before the loop, because the loop writes to the model button too. They
  // differ from it in the normal colour alone.
  ButtonColors chosen = model->colors;
  chosen.normal = kChosen;
  ButtonColors notChosen = model->colors;
  notChosen.normal = kNotChosen;
  // A saved level off the table leaves the buttons and the lines as they were.
  if (currentQuality < 0 || currentQuality >= kQualityLevelCount) return;
  for (std::size_t k = 0; k < levelButtons.size(); ++k)
    if (levelButtons[k]) levelButtons[k]->colors = int(k) == currentQuality ? chosen : notChosen;
  QualityWords words = qualityWords(qualityLevel(currentQuality));
  setText(q1, std::move(words.postProcessing));
  setText(q2, std::move(words.explosions));
  setText(q3, std::move(words.frameRate));
  setText(q4, std::move(words.shadow));
  setText(q5, std::move(words.antiAliasing));
}

}  // namespace bt
