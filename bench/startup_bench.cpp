// What a player waits for and holds: a whole start of the game, from the spawn (its libraries
// loaded before main() included) through the first frame of a scene to the end of the process,
// and its peak memory, each against an empty SDL window with a GL ES context started in the same
// run. Every start is a fresh process; the two kinds take turns, so a busy moment of the machine
// slows a pair, not one side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "process_run.h"
#include "support/temp_folder.h"
#include "window_run.h"

namespace {

ProcessCost emptyWindow() { return runProcess({BLOCKTOE_EMPTY_WINDOW}); }
// The same window drawing one triangle: what the driver makes any game pay for its first draw,
// given beside the target so the game's own share of the gap shows.
ProcessCost oneTriangle() { return runProcess({BLOCKTOE_EMPTY_WINDOW, "--triangle"}); }

// Why a turn gave no figures, or null when every process of it ran.
const char* failure(bool windowsOpened, const ProcessCost& triangle) {
  if (!windowsOpened) return "a fresh process could not open a window";
  return triangle.ok ? nullptr : "the empty window could not draw its one triangle";
}

// A first run on a save of its own, so every start pays for the same first-run work.
ProcessCost gameStart(const std::string& scene, int quality) {
  const bt::test::TempFolder folder("startup-bench");
  return runProcess(gameRun(folder / "prefs.json", scene, quality, 1));
}

struct StartTarget {
  const char* scene;
  double ratio;  // the game's start and exit over the empty window's, at most
};
constexpr StartTarget kStarts[] = {{"Menu", 1.2}, {"Level_01", 1.3}};

void BM_StartAndExit(benchmark::State& state) {
  offscreen();
  const StartTarget& target = kStarts[state.range(0)];
  std::vector<double> peer, drawn, game;
  for (auto _ : state) {
    const ProcessCost e = emptyWindow();
    const ProcessCost t = oneTriangle();
    const ProcessCost g = gameStart(target.scene, 2);
    if (const char* why = failure(e.ok && g.ok, t)) {
      state.SkipWithError(why);
      return;
    }
    peer.push_back(e.seconds);
    drawn.push_back(t.seconds);
    game.push_back(g.seconds);
    state.SetIterationTime(g.seconds);
  }
  state.counters["empty_ms"] = median(peer) * 1000;
  state.counters["triangle_ms"] = median(drawn) * 1000;
  state.counters["game_ms"] = median(game) * 1000;
  state.counters["ratio"] = median(game) / median(peer);
  state.counters["target_ratio"] = target.ratio;
  state.SetLabel(target.scene);
}
BENCHMARK(BM_StartAndExit)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseManualTime();

// Arena 1 drawn once and left, at each level, against the window that draws one triangle: the
// least any program that draws pays the driver. Each pair is started back to back and the
// figures are the medians of the pairs' ratios (and differences), so a busy moment of the machine
// moves both sides of a pair. A start at the level goes first and apart, so the shader caches are
// a player's usual start's.
struct ArenaStartTarget {
  double wall = 1.15;  // the game's start and exit over the triangle's, at most
  double cpu = 1.5;    // its CPU, all threads, over the triangle's, at most
  double extraMb = 8;  // its peak memory above the triangle's, at most
};
constexpr ArenaStartTarget kArenaStart;

void BM_ArenaStart(benchmark::State& state) {
  offscreen();
  const int quality = static_cast<int>(state.range(0));
  const ProcessCost warm = gameStart("Level_01", quality);
  std::vector<double> wall, cpu, extra, gameMs, triangleMs;
  for (auto _ : state) {
    const ProcessCost t = oneTriangle();
    const ProcessCost g = gameStart("Level_01", quality);
    if (const char* why = failure(g.ok && warm.ok, t)) {
      state.SkipWithError(why);
      return;
    }
    wall.push_back(g.seconds / t.seconds);
    cpu.push_back(g.cpuSeconds / t.cpuSeconds);
    extra.push_back(g.peakMb - t.peakMb);
    gameMs.push_back(g.seconds * 1000);
    triangleMs.push_back(t.seconds * 1000);
    state.SetIterationTime(g.seconds);
  }
  state.counters["game_ms"] = median(gameMs);
  state.counters["triangle_ms"] = median(triangleMs);
  // The medians are the figures; the lowest and highest pair show how busy the machine was.
  const auto spread = [&](const char* name, const std::vector<double>& v) {
    state.counters[name] = median(v);
    state.counters[std::string(name) + "_min"] = *std::min_element(v.begin(), v.end());
    state.counters[std::string(name) + "_max"] = *std::max_element(v.begin(), v.end());
  };
  spread("wall_ratio", wall);
  spread("cpu_ratio", cpu);
  spread("extra_MB", extra);
  state.counters["target_wall"] = kArenaStart.wall;
  state.counters["target_cpu"] = kArenaStart.cpu;
  state.counters["target_extra_MB"] = kArenaStart.extraMb;
}
BENCHMARK(BM_ArenaStart)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseManualTime();

constexpr double kExtraPeakMb = 25;

// A few seconds of arena 1 on a save of its own: the intro, the idle board and whatever the
// driver queues.
ProcessCost arenaRun(int quality) {
  const bt::test::TempFolder folder("memory-bench");
  return runProcess(gameRun(folder / "prefs.json", "Level_01", quality, 240));
}

// Arena 1's peak memory at each level against the empty window's; the target is the same at
// every level, so a cheap level that piles up the driver's queued work shows too. The first start
// after its shaders changed compiles every program and the driver every variant, which costs
// 10 to 20 MB more than a start that finds them in the program cache and the driver's: that run
// goes first and apart (`first_extra_MB`), so the figure is a player's usual start whether or not
// an earlier run had built this level's programs.
void BM_ArenaPeakMemory(benchmark::State& state) {
  offscreen();
  const int quality = static_cast<int>(state.range(0));
  const ProcessCost firstPeer = emptyWindow();
  const ProcessCost first = arenaRun(quality);
  double peer = 0, drawn = 0, game = 0;
  for (auto _ : state) {
    const ProcessCost e = emptyWindow();
    const ProcessCost t = oneTriangle();
    const ProcessCost g = arenaRun(quality);
    if (const char* why = failure(e.ok && g.ok && first.ok && firstPeer.ok, t)) {
      state.SkipWithError(why);
      return;
    }
    peer = std::max(peer, e.peakMb);
    drawn = std::max(drawn, t.peakMb);
    game = std::max(game, g.peakMb);
    state.SetIterationTime(g.seconds);
  }
  state.counters["empty_MB"] = peer;
  state.counters["triangle_extra_MB"] = drawn - peer;
  state.counters["game_MB"] = game;
  state.counters["extra_MB"] = game - peer;
  state.counters["first_extra_MB"] = first.peakMb - firstPeer.peakMb;
  state.counters["target_extra_MB"] = kExtraPeakMb;
}
BENCHMARK(BM_ArenaPeakMemory)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

}  // namespace
