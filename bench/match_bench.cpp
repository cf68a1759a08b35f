// Logic frames per second of a whole two-player match on the headless runner, effects on.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/runtime.h"

namespace {

constexpr const char* kMatch =
    "call GameSettings GameMode_2P\n"
    "load Level_01\n"
    "frames 5\n"
    "tap 1 1\ntap 2 1\ntap 1 2\ntap 2 2\ntap 1 3\n"
    "wait 6\n";

void BM_TwoPlayerMatch(benchmark::State& state) {
  std::ostringstream sink;
  long frames = 0;
  for (auto _ : state) {
    std::istringstream script(kMatch);
    sink.str({});
    bt::runBlocktoe({"--headless", "--script", "-", "--seed", "1", "--prefs", "/tmp/blocktoe-bench-prefs.json",
                     "--probe-url", ""},
                    script, sink, sink);
    frames += 5 + 5 * 2 + 6 * 60;
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TwoPlayerMatch)->Unit(benchmark::kMillisecond);

}  // namespace
