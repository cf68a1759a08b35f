#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/device_class.h"
#include "engine/core/keys.h"
#include "engine/core/math.h"
#include "engine/core/screen_frame.h"
#include "engine/services/announcer.h"
#include "engine/services/audio.h"
#include "engine/services/haptics.h"

namespace bt {

class Engine;
class Presenter;

enum class PointerPhase { Down, Move, Up };

// Everything a backend supplies to run the game: events, the clock, the screen and a way to show
// a frame. The headless backend fakes the clock and runs the whole game with no window.
class Platform {
 public:
  virtual ~Platform() = default;
  // Feeds this frame's events, queued scripted input included, into the engine's input; false
  // once the player has closed the game.
  virtual bool pollEvents(Engine& engine) = 0;
  // Real seconds since the previous frame. Never waits: a frame must not block, so that a host
  // that paces the frames itself (a browser's animation frame) can drive the same step.
  virtual double frameSeconds(Engine& engine) = 0;
  // Holds the frame-rate cap between two frames, for loops that pace themselves (the desktop
  // window). Backends whose clock is simulated or paced by their host return at once.
  virtual void awaitNextFrame(Engine&) {}
  virtual Vec2 screenSize() const = 0;
  // The bands of the screen a notch or a home indicator takes, in the screen's units; a desktop
  // window has none.
  virtual SafeInsets safeInsets() const { return {}; }
  // Scripted input enters the same way as the player's, at the next pollEvents.
  virtual void injectPointer(PointerPhase phase, Vec2 pixel) = 0;
  virtual void injectKey(Key key, bool shift) = 0;
  virtual Presenter* presenter() { return nullptr; }
  // Writes the last presented frame as PNG; false when this backend draws nothing.
  virtual bool screenshot(const std::filesystem::path&) { return false; }
  // The sound this backend plays through; null keeps the engine's silent recording service.
  virtual std::unique_ptr<AudioService> makeAudio() { return nullptr; }
  // The device's vibration; null where there is none to ask for (desktop, headless).
  virtual std::unique_ptr<HapticService> makeHaptics() { return nullptr; }
  // What the backend can tell of the device, from which the game picks a first run's level.
  virtual DeviceClass deviceClass() const { return DeviceClass::Computer; }
  // The languages the player's system or browser asks for, most wanted first, as it names them
  // ("it_IT.UTF-8", "pt-BR"); none where there is no player's system to ask (headless runs).
  virtual std::vector<std::string> preferredLanguages() const { return {}; }
  // Whether the player has asked the system for less motion on screen (a browser's
  // prefers-reduced-motion); false where there is no such setting to read.
  virtual bool prefersReducedMotion() const { return false; }
  // Where a screen reader's lines go on this backend (a browser's live region); null where the
  // system's own reader cannot be reached.
  virtual Announcer::Voice voice() { return nullptr; }
};

}  // namespace bt
