/*
 * Sets the quality level and shows it as one highlighted button and five lines of text.
 * setQuality() changes the engine, saves the level and refreshes the view; update() reads the
 * saved level every frame and refreshes through the same CheckCurrentQuality(), so a level saved
 * elsewhere shows up too.
 */
#include "game/settings/GraphicsOptions.h"

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets.h"
#include "game/settings/pref_keys.h"

namespace bt {

namespace {

// One row per level, with the level as its index from 0 to 4. A new level needs a row here, or the
// view will not follow it.
struct QualityLines {
  std::string_view postProcessing, explosions, frameRate, shadow, antiAliasing;
};

// What each level does, in the words the player reads; the engine's rows and the effects that
// follow the level match these.
constexpr QualityLines kLines[] = {
    {"POST PROCESSING EFFECTS: OFF", "EXPLOSIONS EFFECTS: OFF", "FPS: 25", "SHADOW: NO",
     "ANTI ALIASING: NO"},
    {"POST PROCESSING EFFECTS: OFF", "EXPLOSIONS EFFECTS: ON", "FPS: 30", "SHADOW: 30%",
     "ANTI ALIASING: NO"},
    {"POST PROCESSING EFFECTS: ON", "EXPLOSIONS EFFECTS: ON", "FPS: 60", "SHADOW: 80%",
     "ANTI ALIASING: NO"},
    {"POST PROCESSING EFFECTS: ON", "EXPLOSIONS EFFECTS: ON", "FPS: 60", "SHADOW: 100%",
     "ANTI ALIASING: 2x Multi Sampling"},
    {"POST PROCESSING EFFECTS: ON", "EXPLOSIONS EFFECTS: ON", "FPS: 60", "SHADOW: 100%",
     "ANTI ALIASING: 4x Multi Sampling"},
};

constexpr Color kChosen{1, 1, 1, 1};
// The same white as the chosen colour at half the alpha.
constexpr Color kNotChosen{1, 1, 1, 0.5f};

void setText(Text* t, std::string_view s) {
  if (t) t->text = std::string(s);
}

}  // namespace

std::span<const Operation> GraphicsOptions::operations() const {
  static constexpr Operation kOps[] = {
      op<&GraphicsOptions::SetQualityVeryLow>("SetQualityVeryLow"),
      op<&GraphicsOptions::SetQualityLow>("SetQualityLow"),
      op<&GraphicsOptions::SetQualityMedium>("SetQualityMedium"),
      op<&GraphicsOptions::SetQualityHigh>("SetQualityHigh"),
      op<&GraphicsOptions::SetQualityUltra>("SetQualityUltra"),
      op<&GraphicsOptions::CheckCurrentQuality>("CheckCurrentQuality"),
  };
  return kOps;
}

// The saved choice is what the menu shows, also when the engine runs another level for now.
void GraphicsOptions::update() {
  currentQuality = engine().prefs().getInt(keys::kDefQual, keys::kDefQualDefault);
  CheckCurrentQuality();
}

void GraphicsOptions::setQuality(int level) {
  engine().quality().setLevel(level);
  // Read back so that the log gives the level the engine holds, while the preference stores the
  // level asked for. The next update() replaces this with the saved one.
  currentQuality = engine().quality().level;
  engine().prefs().setInt(keys::kDefQual, level);
  engine().log().line("Quality: " + std::to_string(currentQuality));
  CheckCurrentQuality();
}

void GraphicsOptions::CheckCurrentQuality() {
  // The low button supplies the base colours for all the others, so without it neither buttons nor
  // texts are refreshed.
  if (!low) return;
  // Both sets are copies that differ only in their normal colour; the remaining colours stay those
  // of the low button.
  ButtonColors chosen = low->colors;
  chosen.normal = kChosen;
  ButtonColors notChosen = low->colors;
  notChosen.normal = kNotChosen;
  // The saved number may be anything. Outside 0 to 4 the last view stays, and kLines is not read
  // past its ends.
  if (currentQuality < 0 || currentQuality >= int(std::size(kLines))) return;
  const auto all = buttons();
  // The index in buttons() is taken as the level: at level 2 the third button gets the chosen
  // colours and the others the faint ones. Missing buttons are skipped.
  for (std::size_t k = 0; k < all.size(); ++k)
    if (all[k]) all[k]->colors = int(k) == currentQuality ? chosen : notChosen;
  const QualityLines& row = kLines[currentQuality];
  setText(q1, row.postProcessing);
  setText(q2, row.explosions);
  setText(q3, row.frameRate);
  setText(q4, row.shadow);
  setText(q5, row.antiAliasing);
}

}  // namespace bt
