#pragma once
#include <memory>
#include <ostream>

#include "app/options.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preferences.h"
#include "game/game_state.h"

namespace bt {

class Engine;
class EngineAccess;

// One run of the game: the engine, the game's state, the platform, and the frame loop.
class Runtime {
 public:
  // Plays on `save`, or when none is given on the one the options name (openSave).
  Runtime(const Options& options, std::unique_ptr<Platform> platform, std::ostream& out,
          std::ostream& err, std::unique_ptr<Preferences> save = nullptr);
  ~Runtime();

  Engine& engine() { return *engine_; }
  // The engine as the game's code reaches it, for what only looks at the run.
  EngineAccess& access();
  GameState& state() { return state_; }
  Platform& platform() { return *platform_; }

  // Opens the first scene; false (with a message) when it does not exist.
  bool begin(const std::string& sceneName);
  // Runs one frame, without waiting for anything; false once the game should stop (closed,
  // quit, or the frame limit). A browser calls it from its animation frame.
  bool step();
  // Waits for the platform's frame-rate cap, then steps: the pace of the desktop loop and of
  // the script runner.
  bool pacedStep() {
    platform_->awaitNextFrame(*engine_);
    return step();
  }
  bool finished() const { return finished_; }
  std::int64_t framesRun() const { return frames_; }

 private:
  void provideServices();
  void chooseFirstLanguage();

  Options options_;
  std::ostream& err_;
  GameState state_;  // before the engine: its teardown runs hooks that hold the state
  // Before the engine too: the engine draws through the platform's presenter, which the hooks
  // of its teardown may still ask about the pictures.
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Engine> engine_;
  std::int64_t frames_ = 0;
  bool finished_ = false;
};

// The preferences file of --prefs, or the player's own; diagnostics go to `err`.
std::unique_ptr<Preferences> openSave(const Options& options, std::ostream& err);

// How a run ends once the save is on the disk. A process of its own may leave at once: the
// system takes back the window, the sound device, the threads and the memory without the tens of
// milliseconds a tidy close waits (the sound library waits out a mixing period). A run inside a
// test, or under a leak checker, takes everything apart itself.
enum class Ending { TakeApart, LeaveToSystem };

// The whole program: parses the command line, runs the game or the script, returns the exit
// status. main() and the scenario tests both come through here.
int runBlocktoe(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, Ending ending = Ending::TakeApart);

}  // namespace bt
