// The window on the software renderer (Mesa llvmpipe through SDL_VIDEODRIVER=offscreen): frame
// time of "Level_01" at 540 × 960 for each quality level, and the time and peak memory from start
// to the first presented frame against an empty SDL window with a GL ES context.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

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

// Runs `work` in a fresh child process, so each start is a cold one and its peak memory its own.
// The child reports the seconds from its start to its first presented frame through a pipe; how
// long it takes to shut down is not part of starting.
template <class F>
void inChild(benchmark::State& state, F work) {
  long peakKb = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      const auto start = std::chrono::steady_clock::now();
      double seconds = -1;
      work([&] { seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); });
      const bool written = write(fds[1], &seconds, sizeof seconds) == sizeof seconds;
      _exit(written && seconds >= 0 ? 0 : 1);
    }
    close(fds[1]);
    double seconds = -1;
    const bool read_ = read(fds[0], &seconds, sizeof seconds) == sizeof seconds;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!read_ || seconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child could not open a window");
      return;
    }
    state.SetIterationTime(seconds);
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}

void BM_StartupEmptyWindow(benchmark::State& state) {
  offscreen();
  inChild(state, [](auto presented) {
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
  });
}
BENCHMARK(BM_StartupEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// From nothing to the menu's first frame on the screen: platform, renderer, fonts, audio, engine.
void BM_StartupToFirstFrame(benchmark::State& state) {
  offscreen();
  inChild(state, [](auto presented) {
    const bt::Options options = windowOptions(2);
    std::string why;
    auto platform = bt::makeWindowPlatform(options, why);
    if (!platform) return;
    std::ostringstream out, err;
    bt::Runtime runtime(options, std::move(platform), out, err);
    runtime.begin("Menu");
    runtime.step();
    presented();
  });
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

}  // namespace
