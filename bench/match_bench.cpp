// Logic frames per second of a whole two-player match on the headless runner, effects on: from
// the menu through the arena intro and five marks to the winner screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/options.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/core/engine_access.h"
#include "engine/core/scene.h"
#include "engine/platform/headless/headless_platform.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kMatch =
    "call GameSettings GameMode_2P\n"
    "load Level_01\n"
    "wait 2\n"  // the intro drops the cells into place
    "tap 1 1\ntap 2 1\ntap 1 2\ntap 2 2\ntap 1 3\n"
    "wait 7\n";  // 4.6 s of game time to the winner screen, stretched by the slow motion

constexpr double kTargetFramesPerSecond = 400000;  // at least

void BM_TwoPlayerMatch(benchmark::State& state) {
  const bt::test::TempFolder folder("match-bench");
  const auto prefs = folder / "prefs.json";
  const bt::ParsedOptions parsed = bt::parseOptions(
      {"--headless", "--script", "-", "--seed", "1", "--prefs", prefs.string(), "--probe-url", ""});
  std::int64_t frames = 0;
  for (auto _ : state) {
    std::filesystem::remove(prefs);
    std::ostringstream sink;
    bt::Runtime runtime(parsed.options,
                        std::make_unique<bt::HeadlessPlatform>(bt::Vec2{540, 960}, 60), sink, sink);
    runtime.begin("Menu");
    std::istringstream script(kMatch);
    const int status = bt::ScriptRunner(runtime, sink, sink).run(script);
    // A match that stopped early would be measured as a fast one.
    if (status != 0 || runtime.access().scene().name() != "Lv1_Winner") {
      state.SkipWithError("the scripted match did not reach the winner screen");
      break;
    }
    frames += runtime.framesRun();
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["target_frames/s"] = kTargetFramesPerSecond;
}
BENCHMARK(BM_TwoPlayerMatch)->Unit(benchmark::kMillisecond);

}  // namespace
