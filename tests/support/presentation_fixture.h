#pragma once
// One run of the game on the headless platform for the match's effects and animations: script
// lines drive it, the engine and the run's state are at hand for looking inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/platform/headless/headless_platform.h"
#include "game/match/GameLogics.h"
#include "support/temp_folder.h"

namespace bt::fx {

class ArenaRun {
 public:
  explicit ArenaRun(int quality, int fps = 60)
      : runtime_(options(quality, folder_ / "prefs.json"),
                 std::make_unique<HeadlessPlatform>(Vec2{540, 960}, fps), out_, err_) {
    engine().log().keepLines(true);
  }

  Engine& engine() { return runtime_.engine(); }
  GameState& state() { return runtime_.state(); }

  // Builds the scene; nothing of it has run yet.
  void open(const std::string& scene, int gameMode = 2, bool playerOpens = true) {
    state().settings.gameMode = gameMode;
    state().opener.randomNumber = playerOpens;
    ASSERT_TRUE(runtime_.begin(scene));
  }
  void play(const std::string& script) {
    std::istringstream in(script);
    EXPECT_EQ(ScriptRunner(runtime_, out_, err_).run(in), 0) << err_.str();
  }
  void frame() { runtime_.step(); }
  // Runs frames until `seconds` of game time have passed since `since`.
  void runUntilGameTime(double since, double seconds) {
    while (engine().time().now() < since + seconds - 1e-6) frame();
  }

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
    EXPECT_NE(found, nullptr);
    return *found;
  }
  bool logged(const std::string& line) {
    const auto& lines = runtime_.engine().log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  static Options options(int quality, const std::filesystem::path& prefs) {
    Options o;
    o.headless = true;
    o.seed = 1;
    o.prefs = prefs.string();
    o.probeUrl = "";
    o.quality = quality;
    return o;
  }

  test::TempFolder folder_{"fx"};
  std::ostringstream out_, err_;
  Runtime runtime_;
};

}  // namespace bt::fx
