#pragma once
#include <filesystem>

#include "engine/prefs/save_lock.h"

namespace bt {

// Keeps a second tab off the browser's saved game, as the lock file keeps a second copy off the
// desktop's: a Web Lock asked for as the game's script starts (tab_lock.js) and held for as long
// as the tab lives; the browser lets go of it when the tab closes or crashes. A tab that finds it
// taken says so on the page and waits its turn, so it starts by itself once the other tab is
// closed.
class TabLock {
 public:
  // This tab holds the lock, or the browser has no locks and the tab plays as it always did.
  bool ours() const;
};

// The browser's SaveLocker: taken while the tab's lock is ours, held elsewhere before.
SaveLockAttempt lockTheTab(const std::filesystem::path& save);

}  // namespace bt
