#pragma once
// A whole run of the game on the headless platform, driven by script lines, with direct access
// to the engine, the run's GameState and the arena controller of the open scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/core/components.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/preferences.h"
#include "game/match/GameLogics.h"
#include "game/match/cells.h"
#include "support/temp_folder.h"

namespace bt::matchtest {

inline Options optionsFor(std::vector<std::string> args) {
  const ParsedOptions parsed = parseOptions(args);
  EXPECT_EQ(parsed.error, "");
  return parsed.options;
}

class MatchRun {
 public:
  // `args` are extra command-line options: "--seed", "--quality" …
  explicit MatchRun(std::vector<std::string> args = {})
      : runtime_(optionsFor(withDefaults(std::move(args))),
                 std::make_unique<HeadlessPlatform>(Vec2{540, 960}, 60), out_, err_) {
    runtime_.engine().log().keepLines(true);
    runtime_.begin("Menu");
  }

  // Runs script lines; a bad line fails the test.
  void play(std::string_view script) {
    std::istringstream in{std::string(script)};
    EXPECT_EQ(ScriptRunner(runtime_, out_, err_).run(in), 0) << err_.str();
  }
  // Opens arena `n` with the mode and opener set directly and runs its first frame; with effects
  // on it also waits until the intro has dropped the cells into place.
  void openArena(int n, int gameMode, bool playerOpens = true) {
    state().settings.gameMode = gameMode;
    state().opener.randomNumber = playerOpens;
    play("load Level_0" + std::to_string(n) + "\nframes 1\n");
    if (engine().quality().level > 0) play("wait 2\n");
  }
  void frames(int n) { play("frames " + std::to_string(n) + "\n"); }
  void tap(int cell) {
    play("tap " + std::to_string(cellRow(cell)) + " " + std::to_string(cellColumn(cell)) + "\n");
  }

  // The game's log lines since the last call.
  std::vector<std::string> lines() {
    auto kept = runtime_.engine().log().lines();
    runtime_.engine().log().clearLines();
    return kept;
  }

  Engine& engine() { return runtime_.engine(); }
  GameState& state() { return runtime_.state(); }
  Runtime& runtime() { return runtime_; }
  std::string errors() const { return err_.str(); }
  std::string sceneName() { return engine().scene().name(); }
  double now() { return engine().time().now(); }

  GameLogics& logic() {
    for (const ArenaRules& a : kArenas)
      if (Object* o = engine().find(a.controllerName))
        if (auto* g = o->get<GameLogics>()) return *g;
    ADD_FAILURE() << "no arena controller in " << sceneName();
    std::abort();
  }
  BoardRecord& board() { return logic().board(); }

  // The board as "X.O.C....": X cross, O player 2, C computer, . free.
  std::string cells() {
    const BoardRecord& b = board();
    std::string s(9, '.');
    for (std::size_t k = 0; k < 9; ++k) s[k] = b.xb[k] ? 'X' : b.cb[k] ? 'O' : b.xpc[k] ? 'C' : '.';
    return s;
  }

  // Lays out a position the way the marks are placed in play, from an empty board: X a cross,
  // O a circle of player 2, C a circle of the computer.
  void setBoard(std::string_view layout) {
    BoardRecord& b = board();
    b.xb = b.cb = b.xpc = {};
    for (std::size_t k = 0; k < 9; ++k) {
      const std::string suffix(kCellNames[k]);
      Object* cell = engine().find("a" + suffix, true);
      Object* cross = engine().find("c" + suffix, true);
      Object* circle = engine().find("w" + suffix, true);
      const char mark = layout[k];
      cell->setActive(mark == '.');
      cross->setActive(mark == '.' || mark == 'X');
      circle->setActive(mark != 'X');
      cross->get<Renderer>()->setEnabled(mark == 'X');
      circle->get<Renderer>()->setEnabled(mark == 'O' || mark == 'C');
      b.xb[k] = mark == 'X';
      b.cb[k] = mark == 'O';
      b.xpc[k] = mark == 'C';
    }
  }

 private:
  std::vector<std::string> withDefaults(std::vector<std::string> args) {
    args.insert(args.begin(),
                {"--headless", "--probe-url", "", "--prefs", (folder_ / "prefs.json").string()});
    if (std::find(args.begin(), args.end(), "--seed") == args.end())
      args.insert(args.end(), {"--seed", "7"});
    return args;
  }

  test::TempFolder folder_{"match"};
  std::ostringstream out_;
  std::ostringstream err_;
  Runtime runtime_;
};

// The lines of `all` from the first equal to `first` on, or none.
inline std::vector<std::string> from(const std::vector<std::string>& all, std::string_view first) {
  const auto it = std::find(all.begin(), all.end(), first);
  return {it, all.end()};
}

inline long countOf(const std::vector<std::string>& all, std::string_view line) {
  return std::count(all.begin(), all.end(), line);
}

}  // namespace bt::matchtest
