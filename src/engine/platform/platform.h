#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/services/audio.h"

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
  // Real seconds since the previous frame; a window waits here for the frame-rate cap.
  virtual double frameSeconds(Engine& engine) = 0;
  virtual Vec2 screenSize() const = 0;
  // Scripted input enters the same way as the player's, at the next pollEvents.
  virtual void injectPointer(PointerPhase phase, Vec2 pixel) = 0;
  virtual Presenter* presenter() { return nullptr; }
  // Writes the last presented frame as PNG; false when this backend draws nothing.
  virtual bool screenshot(const std::filesystem::path&) { return false; }
  // The sound this backend plays through; null keeps the engine's silent recording service.
  virtual std::unique_ptr<AudioService> makeAudio() { return nullptr; }
  // The graphics level a first run starts at when this backend needs another than the game's
  // own default (a phone's browser draws many more pixels with less power).
  virtual std::optional<int> preferredQuality() const { return std::nullopt; }
};

}  // namespace bt
