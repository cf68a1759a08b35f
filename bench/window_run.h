#pragma once
// What the window benchmarks share: the off-screen drivers and the options of a benchmark run.
#include <cstdlib>
#include <filesystem>
#include <string>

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

// The benchmark binary started again as `blocktoe_bench --start-child KIND` runs one start of
// KIND ("empty" or "game") and prints the seconds from its main() to its first presented frame.
inline constexpr const char* kStartChildFlag = "--start-child";
int runStartChild(const std::string& kind);
