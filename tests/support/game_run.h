#pragma once
// A whole run of the game on the headless platform, driven by script lines as the program drives
// it, with direct access to the engine, the run's GameState and the arena controller of the open
// scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/core/drawing.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/preferences.h"
#include "game/match/GameLogics.h"
#include "game/match/cells.h"
#include "game/settings/quality_levels.h"
#include "support/temp_folder.h"

namespace bt::test {

inline Options optionsFor(std::vector<std::string> args) {
  const ParsedOptions parsed = parseOptions(args);
  EXPECT_EQ(parsed.error, "");
  return parsed.options;
}

class GameRun {
 public:
  // `args` are extra command-line options: "--seed", "--quality" …; `fps` and `screen` are the
  // headless platform's frame rate and screen, as --fps and --size give them. No scene is open
  // yet: `open` builds one with the mode and opener set, and the first script line starts at the
  // menu, as the program does.
  explicit GameRun(std::vector<std::string> args = {}, int fps = 60, Vec2 screen = {540, 960})
      : runtime_(optionsFor(withDefaults(std::move(args))),
                 std::make_unique<HeadlessPlatform>(screen, fps), out_, err_) {
    engine().log().keepLines(true);
  }

  // Builds the scene; nothing of it has run yet.
  void open(const std::string& scene, int gameMode = 2, bool playerOpens = true) {
    state().settings.gameMode = gameMode;
    state().opener.randomNumber = playerOpens;
    begin(scene);
  }
  // Runs script lines; a bad line fails the test.
  void play(std::string_view script) {
    if (!begun_) begin("Menu");
    std::istringstream in{std::string(script)};
    EXPECT_EQ(ScriptRunner(runtime_, out_, err_).run(in), 0) << err_.str();
  }
  // Opens arena `n` with the mode and opener set directly and runs its first frame; with effects
  // on it also waits until the intro has dropped the cells into place.
  void openArena(int n, int gameMode, bool playerOpens = true) {
    if (!begun_) begin("Menu");
    state().settings.gameMode = gameMode;
    state().opener.randomNumber = playerOpens;
    play("load Level_0" + std::to_string(n) + "\nframes 1\n");
    if (effectsAt(engine().quality().level)) play("wait 2\n");
  }
  void frame() { runtime_.step(); }
  // Runs frames until `seconds` of game time have passed since `since`.
  void runUntilGameTime(double since, double seconds) {
    while (engine().time().now() < since + seconds - 1e-6) frame();
  }
  void frames(int n) { play("frames " + std::to_string(n) + "\n"); }
  void tap(int cell) {
    play("tap " + std::to_string(cellRow(cell)) + " " + std::to_string(cellColumn(cell)) + "\n");
  }

  // The game's log lines since the last call.
  std::vector<std::string> lines() {
    auto kept = engine().log().lines();
    engine().log().clearLines();
    return kept;
  }

  EngineAccess& engine() { return runtime_.access(); }
  GameState& state() { return runtime_.state(); }
  Runtime& runtime() { return runtime_; }
  std::string errors() const { return err_.str(); }
  std::string sceneName() { return engine().scene().name(); }
  double now() { return engine().time().now(); }

  Object& find(const std::string& name) {
    Object* o = engine().find(name, true);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  GameLogics& logic() {
    GameLogics* found = nullptr;
    engine().forEachObject([&](Object& o) {
      if (auto* g = o.get<GameLogics>(); g && !found) found = g;
    });
    if (!found) {
      ADD_FAILURE() << "no arena controller in " << sceneName();
      std::abort();
    }
    return *found;
  }
  bool logged(const std::string& line) {
    const auto& kept = engine().log().lines();
    return std::find(kept.begin(), kept.end(), line) != kept.end();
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
  void begin(const std::string& scene) {
    begun_ = runtime_.begin(scene);
    EXPECT_TRUE(begun_) << scene;
  }
  std::vector<std::string> withDefaults(std::vector<std::string> args) const {
    args.insert(args.begin(),
                {"--headless", "--probe-url", "", "--prefs", (folder_ / "prefs.json").string()});
    if (std::find(args.begin(), args.end(), "--seed") == args.end())
      args.insert(args.end(), {"--seed", "7"});
    return args;
  }

  TempFolder folder_{"run"};
  std::ostringstream out_;
  std::ostringstream err_;
  Runtime runtime_;
  bool begun_ = false;
};

// The lines of `all` from the first equal to `first` on, or none.
inline std::vector<std::string> from(const std::vector<std::string>& all, std::string_view first) {
  const auto it = std::find(all.begin(), all.end(), first);
  return {it, all.end()};
}

inline long countOf(const std::vector<std::string>& all, std::string_view line) {
  return std::count(all.begin(), all.end(), line);
}

}  // namespace bt::test
