/*
 * Toggles the audio service's pause, saves the result and redraws the switch. The service's paused
 * flag is the one state: both the toggle and the drawing read it, and no copy is kept here.
 */
#include "game/settings/DisableMusic.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/prefs/preferences.h"
#include "engine/services/audio.h"
#include "engine/ui/widgets.h"
#include "game/settings/pref_keys.h"

namespace bt {

std::span<const Operation> DisableMusic::operations() const {
  static constexpr Operation kOps[] = {op<&DisableMusic::SoundControl>("SoundControl")};
  return kOps;
}

void DisableMusic::SoundControl() {
  AudioService& audio = engine().audio();
  const bool nowOff = !audio.paused();
  audio.setPaused(nowOff);
  // The preference says whether sound is on, so it is the opposite of nowOff: pausing saves 0,
  // which DefaultSettingsScript::SetVol reads as paused.
  engine().prefs().setInt(keys::kSoundOn, nowOff ? 0 : 1);
  show();
}

void DisableMusic::show() {
  if (!soundControlButton) return;
  const bool off = engine().audio().paused();
  if (auto* image = soundControlButton->get<Image>())
    image->sprite = off ? audioOffSprite : audioOnSprite;
  if (Object* label = soundControlButton->findChild("Label"))
    if (auto* text = label->get<Text>()) text->text = off ? audioOffText : audioOnText;
}

}  // namespace bt
