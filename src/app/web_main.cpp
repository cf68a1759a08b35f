// The game in a browser page. The page hands its address's parameters over as a command line;
// the run waits for this tab's turn on the saved game (one tab at a time plays on it) and for the
// saved data to arrive from the browser's storage, then plays one frame per animation frame of
// the page, and keeps the saved data after every frame that saved it and whenever the page is
// hidden or left.
#include <emscripten/emscripten.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/backends.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/core/engine.h"
#include "engine/platform/web/browser_storage.h"
#include "engine/platform/web/phone_page.h"
#include "engine/platform/web/tab_lock.h"
#include "engine/prefs/preferences.h"

namespace {

// clang-format off
// The page shows what went wrong in place of the game.
EM_JS(void, tellPageProblem, (const char* text), {
  if (Module.blocktoeProblem) Module.blocktoeProblem(UTF8ToString(text));
});

EM_JS(void, tellPageFirstFrame, (), {
  if (Module.blocktoeFirstFrame) Module.blocktoeFirstFrame();
});

EM_JS(void, beginWhenSavedArrives, (), {
  Module.blocktoeStorage.arrived = () => _blocktoe_saved_arrived();
});
// clang-format on

// The probe file ships beside the page: a page may read no other site's answer unless that site
// allows it.
constexpr const char* kPageProbe = "probe.txt";

struct PageRun {
  bt::Options options;
  std::unique_ptr<bt::Platform> platform;  // until the run takes it
  bt::TabLock tab;
  bt::BrowserStorage storage;
  std::unique_ptr<bt::Runtime> runtime;
  std::string answer;  // what the last command printed, alive until the next one
};

// The page's one run, for the exported command function, which has no other way to reach it.
PageRun* page = nullptr;

void fail(const std::string& message) {
  std::cerr << "blocktoe: " << message << std::endl;
  tellPageProblem(message.c_str());
}

void frame(void*);

// Whether the tab is ours and its saved data has arrived.
bool ready(const PageRun& run) { return run.tab.ours() && run.storage.ready(); }

// Begins the run, in main() when the tab and its saved data came while the code was compiled,
// else as soon as the data arrives rather than at an animation frame after it, and only then
// asks for animation frames. False, said on the page, when the run cannot begin.
bool begin(PageRun& run) {
  auto save = std::make_unique<bt::Preferences>(*run.options.prefs, std::cerr, bt::lockTheTab);
  // A damaged save the store has just set aside under another name takes its record along.
  run.storage.keep(*run.options.prefs);
  run.runtime = std::make_unique<bt::Runtime>(run.options, std::move(run.platform), std::cout,
                                              std::cerr, std::move(save));
  if (!run.runtime->begin(run.options.scene.value_or("Menu"))) {
    fail("no scene named " + run.options.scene.value_or("Menu"));
    return false;
  }
  emscripten_set_main_loop_arg(frame, nullptr, 0, false);
  return true;
}

void frame(void*) {
  PageRun& run = *page;
  const bool first = run.runtime->framesRun() == 0;
  const bool goesOn = run.runtime->step();
  if (first) tellPageFirstFrame();
  if (!goesOn) {
    // The game is kept before the page is left.
    run.runtime->engine().savePreferences();
    run.storage.keepIfChanged(*run.options.prefs);
    emscripten_cancel_main_loop();
    bt::phone_page::leave();
    return;
  }
  run.storage.keepIfChanged(*run.options.prefs);
}

}  // namespace

// The saved data arrived after main().
extern "C" EMSCRIPTEN_KEEPALIVE void blocktoe_saved_arrived() {
  if (page && !page->runtime && ready(*page)) begin(*page);
}

// The page is hidden or left (browser_storage.js): what changed since the last frame is saved and
// kept before the page may go.
extern "C" EMSCRIPTEN_KEEPALIVE void blocktoe_keep_saved() {
  if (!page || !page->runtime) return;
  page->runtime->engine().savePreferences();
  page->storage.keep(*page->options.prefs);
}

// Runs script commands (a line of them, as in a play script) on the page's run and returns what
// they printed, so a test or a tool outside can read the game's state and find its controls.
extern "C" EMSCRIPTEN_KEEPALIVE const char* blocktoe_command(const char* line) {
  if (!page || !page->runtime) return "blocktoe: the game has not started yet\n";
  std::ostringstream printed;
  std::istringstream script(line);
  bt::ScriptRunner(*page->runtime, printed, printed).run(script);
  page->answer = printed.str();
  return page->answer.c_str();
}

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bt::ParsedOptions parsed = bt::parseOptions(args);
  if (!parsed.error.empty()) {
    fail("the page's parameters: " + parsed.error);
    return 2;
  }
  page = new PageRun{};
  page->options = parsed.options;
  bt::Options& o = page->options;
  if (!o.probeUrl) o.probeUrl = kPageProbe;
  if (!o.prefs) o.prefs = page->storage.folder() / "prefs.json";
  std::string why;
  page->platform = bt::makePlatform(bt::BackendKind::Window, o, why);
  if (!page->platform) {
    fail(why);
    return 1;
  }
  if (ready(*page)) return begin(*page) ? 0 : 1;
  beginWhenSavedArrives();
  return 0;
}
