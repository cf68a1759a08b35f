#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/screen_frame.h"
#include "game/words/language.h"

namespace bt {

struct Options {
  bool headless = false;
  bool window = false;
  bool fullscreen = false;
  std::optional<Vec2> size;
  // The notch and home-indicator bands of the phone a desktop window stands in for; absent: the
  // platform's own (none on a desktop, the browser's CSS safe-area insets on a page).
  std::optional<SafeInsets> safeArea;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::uint64_t> seed;  // absent: a fresh seed each run
  std::optional<std::string> prefs;
  std::optional<std::string> probeUrl;
  std::optional<std::string> scene;
  std::optional<int> quality;
  std::optional<Language> lang;  // the labels' language for this run; absent: the saved one
  std::optional<int> fps;        // a window runs in real time unless given
  bool noAdFill = false;
  bool announce = false;       // the screen reader's lines on standard error
  bool reducedMotion = false;  // on for this run, whatever the saved setting says
  std::optional<std::string> screenshot;
  std::optional<std::int64_t> frames;
  bool help = false;
  bool version = false;

  // The run has no window: --headless, or a script without --window.
  bool runsHeadless() const { return headless || (script && !window); }
  // The simulated clock's rate: a headless run always has one.
  int framesPerSecond() const { return fps.value_or(60); }
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
extern const char* const kUsage;

}  // namespace bt
