#include "engine/platform/web/tab_lock.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace bt {

namespace {

// clang-format off
// The first request only looks; a tab that finds the lock taken tells the player and queues for
// it. Whoever holds it keeps a promise that never settles, so it is held until the tab goes.
EM_JS(void, askForTheTab, (), {
  const tab = Module.blocktoeTab = {ours: false};
  const playAnyway = (why) => {
    console.warn("blocktoe: " + why + "; a second tab could overwrite this one's saved game");
    tab.ours = true;
  };
  if (!navigator.locks) return playAnyway("this browser has no Web Locks");
  const hold = () => {
    tab.ours = true;
    return new Promise(() => {});
  };
  navigator.locks.request("blocktoe-save", {ifAvailable: true}, (lock) => {
    if (lock) return hold();
    if (Module.blocktoeProblem) {
      Module.blocktoeProblem("Blocktoe is already open in another tab. Close that tab, and the " +
                             "game starts here by itself.");
    }
    navigator.locks.request("blocktoe-save", hold).catch((e) => playAnyway(String(e)));
    return undefined;
  }).catch((e) => playAnyway(String(e)));
});

EM_JS(int, tabIsOurs, (), {
  return Module.blocktoeTab && Module.blocktoeTab.ours ? 1 : 0;
});
// clang-format on

}  // namespace

TabLock::TabLock() { askForTheTab(); }

bool TabLock::ours() const { return tabIsOurs() != 0; }

SaveLockAttempt lockTheTab(const std::filesystem::path&) {
  if (tabIsOurs() == 0) return {SaveLockAttempt::Outcome::kHeldElsewhere, nullptr, {}};
  // Nothing to let go: the browser takes the tab's lock back with the tab.
  return {SaveLockAttempt::Outcome::kTaken, std::make_unique<SaveLock>(), {}};
}

}  // namespace bt
