// Frame time of each arena at 540 × 960 for each quality level, in the window on the software
// renderer (Mesa llvmpipe through SDL_VIDEODRIVER=offscreen).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/backends.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/core/engine.h"
#include "engine/render/gl_renderer.h"
#include "game/settings/quality_levels.h"
#include "support/temp_folder.h"
#include "window_run.h"

namespace {

// The engine's frame, presenting and swapping included, without the platform's frame-rate wait.
// Arguments: the arena's number, then the quality level.
void BM_DrawnArenaFrame(benchmark::State& state) {
  offscreen();
  const bt::test::TempFolder folder("window-bench");
  const bt::Options options =
      windowOptions(folder / "prefs.json", static_cast<int>(state.range(1)));
  const std::string scene = "Level_0" + std::to_string(state.range(0));
  std::string why;
  auto platform = bt::makePlatform(bt::BackendKind::Window, options, why);
  if (!platform) {
    state.SkipWithError(("no window: " + why).c_str());
    return;
  }
  std::ostringstream out, err;
  bt::Runtime runtime(options, std::move(platform), out, err);
  runtime.begin("Menu");
  std::istringstream script("call GameSettings GameMode_2P\nload " + scene + "\nframes 240\n");
  bt::ScriptRunner(runtime, out, err).run(script);
  bt::Engine& engine = runtime.engine();
  // Every frame is drawn, as if the scene changed each time: this measures what drawing costs,
  // not what an unchanged frame saves.
  // Without it the levels whose frames stop changing (Very Low after the intro) would measure
  // skipped frames, so a run that cannot force them says so instead.
  auto* renderer = dynamic_cast<bt::GlRenderer*>(runtime.platform().presenter());
  if (!renderer) {
    state.SkipWithError("the window draws with no renderer that can be made to repaint");
    return;
  }
  for (auto _ : state) {
    runtime.platform().pollEvents(engine);
    renderer->repaint();
    engine.frame(1.0 / 60);
  }
  state.SetLabel(scene + " " + std::string(bt::qualityLevel(engine.quality().level).name));
}
BENCHMARK(BM_DrawnArenaFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 5, 1), benchmark::CreateDenseRange(0, 4, 1)})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->MinTime(1.0);

}  // namespace
