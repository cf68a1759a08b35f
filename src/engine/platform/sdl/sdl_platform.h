#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/platform.h"
#include "engine/services/sound_synth.h"

namespace bt {

struct WindowSettings {
  std::string title;  // what the window and the task bar call the game
  Vec2 size{540, 960};
  bool fullscreen = false;
  std::filesystem::path programCache;  // where linked shader programs are kept; empty: nowhere
  // Above 0 every frame lasts exactly 1/fixedFps of a second and nothing waits: a recorded run
  // (screenshots of scripted moments) shows the same moments however slow the GL is.
  int fixedFps = 0;
  SoundBook sounds;  // every clip the game plays
  // Keeps a copy of each frame put on the screen, so a screenshot is of the frame that was
  // shown, not of the state drawn again afterwards: a run that takes pictures (a script, or
  // --screenshot).
  bool keepsShownFrames = false;
};

// A window with a GL ES 3.0 context drawn by the renderer, mouse, touch and keyboard input, and
// sound through OpenAL. Null with the reason when no window or context can be made.
std::unique_ptr<Platform> makeSdlPlatform(const WindowSettings& settings, std::string& whyNot);

}  // namespace bt
