#include "engine/platform/web/tab_lock.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace bt {

namespace {

// clang-format off
// tab_lock.js asked for the lock before the game's code ran.
EM_JS(int, tabIsOurs, (), {
  return Module.blocktoeTab && Module.blocktoeTab.ours ? 1 : 0;
});
// clang-format on

}  // namespace

bool TabLock::ours() const { return tabIsOurs() != 0; }

SaveLockAttempt lockTheTab(const std::filesystem::path&) {
  if (tabIsOurs() == 0) return {SaveLockAttempt::Outcome::kHeldElsewhere, nullptr, {}};
  // Nothing to let go: the browser takes the tab's lock back with the tab.
  return {SaveLockAttempt::Outcome::kTaken, std::make_unique<SaveLock>(), {}};
}

}  // namespace bt
