#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/core/behaviour.h"

namespace bt {

// What an audio source plays, as plain data: `{.clip = "win", .playOnEnable = false}`.
struct SoundSettings {
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = true;
};

// Plays one clip through the engine's audio. It is a behaviour so that it follows its object's
// life: it starts when the object comes alive (if playOnEnable) and falls silent when the object
// is deactivated or destroyed, so a sound never outlives what makes it.
class AudioSource final : public Behaviour {
 public:
  explicit AudioSource(SoundSettings s = {})
      : clip(std::move(s.clip)), volume(s.volume), loop(s.loop), playOnEnable(s.playOnEnable) {}
  std::string clip;
  float volume;
  bool loop;
  bool playOnEnable;

  // Starts the clip from its beginning, cutting off what this source played before.
  void play();
  void stop();
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override { stop(); }
  void onDestroy() override { stop(); }

 private:
  std::optional<int> voice_;
};

}  // namespace bt
