// The time and peak memory from start to the first presented frame, against an empty SDL window
// with a GL ES context. Each start is a fresh process: a forked child would inherit the GL driver
// this benchmark binary has already loaded and make both starts look cheaper than any player's.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/backends.h"
#include "app/runtime.h"
#include "support/temp_folder.h"
#include "window_run.h"

extern char** environ;

namespace {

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
  const bt::test::TempFolder folder("startup-bench");
  const bt::Options options = windowOptions(folder / "prefs.json", 2);
  std::string why;
  auto platform = bt::makePlatform(bt::BackendKind::Window, options, why);
  if (!platform) return;
  std::ostringstream out, err;
  bt::Runtime runtime(options, std::move(platform), out, err);
  runtime.begin("Menu");
  runtime.step();
  presented();
}

struct Start {
  double seconds = -1;  // < 0: the child failed
  long peakKb = 0;
};

// One start of `kind` in a fresh process of this binary, read back from its standard output.
Start startFresh(const char* kind) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char self[] = "/proc/self/exe";
  char flag[32], which[16];
  std::snprintf(flag, sizeof flag, "%s", kStartChildFlag);
  std::snprintf(which, sizeof which, "%s", kind);
  char* argv[] = {self, flag, which, nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string said;
  char buffer[64];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, std::size_t(n));
  close(fds[0]);
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Start result;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(said.c_str(), "%lf", &result.seconds) != 1)
    return {};
  result.peakKb = usage.ru_maxrss;
  return result;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty()      ? 0
         : v.size() % 2 ? v[v.size() / 2]
                        : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Both starts are taken in turns, so both see the same machine: a busy moment slows a pair, not
// one side. The time is the game's; the counters give both medians, their ratio and the game's
// peak memory above the empty window's.
void BM_StartupAgainstEmptyWindow(benchmark::State& state) {
  offscreen();
  std::vector<double> empty, game;
  long emptyKb = 0, gameKb = 0;
  for (auto _ : state) {
    const Start e = startFresh("empty");
    const Start g = startFresh("game");
    if (e.seconds < 0 || g.seconds < 0) {
      state.SkipWithError("a fresh process could not open a window");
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
BENCHMARK(BM_StartupAgainstEmptyWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->UseManualTime();

}  // namespace

int runStartChild(const std::string& kind) {
  const auto start = std::chrono::steady_clock::now();
  double seconds = -1;
  const auto presented = [&] {
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  if (kind == "empty") emptyWindow(presented);
  if (kind == "game") gameToMenu(presented);
  if (seconds < 0) return 1;
  std::printf("%.9f\n", seconds);
  return 0;
}
