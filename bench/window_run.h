#pragma once
// What the window benchmarks share: the off-screen drivers, the options of a benchmark run and
// the programs they start.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"

inline void offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
}

// `prefs` is a file in a folder of the run's own, so that runs side by side never share it.
inline bt::Options windowOptions(const std::filesystem::path& prefs, int quality) {
  return bt::parseOptions({"--window", "--seed", "1", "--prefs", prefs.string(), "--probe-url", "",
                           "--quality", std::to_string(quality)})
      .options;
}

// The game this build made; BLOCKTOE_BENCH_GAME names another one, to set two builds side by
// side in one session.
inline std::string gameBinary() {
  const char* other = std::getenv("BLOCKTOE_BENCH_GAME");
  return other && *other ? other : BLOCKTOE_GAME_BINARY;
}

// The game's command line for a start into `scene` at `quality` that leaves after `frames`
// frames, each one 1/60 s of game time with no wait for the frame-rate cap.
inline std::vector<std::string> gameRun(const std::filesystem::path& prefs,
                                        const std::string& scene, int quality, int frames) {
  return {gameBinary(),  "--window",
          "--seed",      "1",
          "--prefs",     prefs.string(),
          "--probe-url", "",
          "--scene",     scene,
          "--quality",   std::to_string(quality),
          "--frames",    std::to_string(frames),
          "--fps",       "60"};
}
