// The window on the software renderer (Mesa llvmpipe through SDL_VIDEODRIVER=offscreen): frame
// time of "Level_01" at 540 × 960 for each quality level, and the time and peak memory from start
// to the first presented frame against an empty SDL window with a GL ES context.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "app/options.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "app/window_factory.h"

namespace {

void offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

bt::Options windowOptions(int quality) {
  const auto prefs = std::filesystem::temp_directory_path() / "blocktoe-window-bench.json";
  std::filesystem::remove(prefs);
  bt::ParsedOptions parsed = bt::parseOptions({"--window", "--seed", "1", "--prefs", prefs.string(),
                                               "--probe-url", "", "--quality",
                                               std::to_string(quality)});
  return parsed.options;
}

// The engine's frame, presenting and swapping included, without the platform's frame-rate wait.
void BM_Level01Frame(benchmark::State& state) {
  offscreen();
  const bt::Options options = windowOptions(static_cast<int>(state.range(0)));
  std::string why;
  auto platform = bt::makeWindowPlatform(options, why);
  if (!platform) {
    state.SkipWithError(("no window: " + why).c_str());
    return;
  }
  std::ostringstream out, err;
  bt::Runtime runtime(options, std::move(platform), out, err);
  runtime.begin("Menu");
  std::istringstream script("call GameSettings GameMode_2P\nload Level_01\nframes 240\n");
  bt::ScriptRunner(runtime, out, err).run(script);
  bt::Engine& engine = runtime.engine();
  for (auto _ : state) {
    runtime.platform().pollEvents(engine);
    engine.frame(1.0 / 60);
  }
  state.SetLabel(std::string(engine.quality().row().name));
}
BENCHMARK(BM_Level01Frame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true)->MinTime(1.0);

struct Start {
  double seconds = -1;  // from the child's start to its first presented frame; < 0: it failed
  long peakKb = 0;
};

// Runs `work` in a fresh child process, so each start is a cold one and its peak memory its own.
// The child reports the seconds to its first presented frame through a pipe; how long it takes
// to shut down is not part of starting.
template <class F>
Start startInChild(F work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const auto start = std::chrono::steady_clock::now();
    double seconds = -1;
    work([&] { seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); });
    const bool written = write(fds[1], &seconds, sizeof seconds) == sizeof seconds;
    _exit(written && seconds >= 0 ? 0 : 1);
  }
  close(fds[1]);
  Start result;
  const bool read_ = read(fds[0], &result.seconds, sizeof result.seconds) == sizeof result.seconds;
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  result.peakKb = usage.ru_maxrss;
  return result;
}

void emptyWindow(const std::function<void()>& presented) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* w = SDL_CreateWindow("empty", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  SDL_GLContext c = w ? SDL_GL_CreateContext(w) : nullptr;
  if (!c) return;
  SDL_GL_SwapWindow(w);
  presented();
  SDL_GL_DeleteContext(c);
  SDL_DestroyWindow(w);
  SDL_Quit();
}

// From nothing to the menu's first frame on the screen: platform, renderer, fonts, audio, engine.
void gameToMenu(const std::function<void()>& presented) {
  const bt::Options options = windowOptions(2);
  std::string why;
  auto platform = bt::makeWindowPlatform(options, why);
  if (!platform) return;
  std::ostringstream out, err;
  bt::Runtime runtime(options, std::move(platform), out, err);
  runtime.begin("Menu");
  runtime.step();
  presented();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The game's start against an empty SDL window with a GL ES context, taken in turns so both see
// the same machine: a busy moment slows a pair, not one side. The time is the game's median; the
// counters give the empty window's median, the ratio of the two and the peak memory of each.
void BM_StartupAgainstEmptyWindow(benchmark::State& state) {
  offscreen();
  std::vector<double> empty, game;
  long emptyKb = 0, gameKb = 0;
  for (auto _ : state) {
    const Start e = startInChild(emptyWindow);
    const Start g = startInChild(gameToMenu);
    if (e.seconds < 0 || g.seconds < 0) {
      state.SkipWithError("a child could not open a window");
      return;
    }
    empty.push_back(e.seconds);
    game.push_back(g.seconds);
    emptyKb = std::max(emptyKb, e.peakKb);
    gameKb = std::max(gameKb, g.peakKb);
    state.SetIterationTime(g.seconds);
  }
  state.counters["empty_ms"] = median(empty) * 1000;
  state.counters["game_ms"] = median(game) * 1000;
  state.counters["ratio"] = median(game) / median(empty);
  state.counters["empty_peak_MB"] = static_cast<double>(emptyKb) / 1024;
  state.counters["extra_peak_MB"] = static_cast<double>(gameKb - emptyKb) / 1024;
}
BENCHMARK(BM_StartupAgainstEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(21)->UseManualTime();

}  // namespace
