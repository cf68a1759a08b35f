#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace bt {

// Keeps every other copy of the game off one save for as long as it lives. Whatever it holds is
// let go when the process ends, killed or not, so a crash never locks a player out.
class SaveLock {
 public:
  virtual ~SaveLock() = default;
};

struct SaveLockAttempt {
  enum class Outcome { kTaken, kHeldElsewhere, kFailed };
  Outcome outcome;
  std::unique_ptr<SaveLock> lock;  // set when taken
  std::string why;                 // why it failed
};

// How a platform keeps two copies of the game off one save; the browser's copies are tabs and
// need a lock of their own. `save` is the file itself, links already followed.
using SaveLocker = SaveLockAttempt (*)(const std::filesystem::path& save);

// The desktop's: an advisory lock (flock) on "<save>.lock" beside the save, which the kernel
// drops with the last descriptor, so a killed copy lets go by itself. The file stays: deleting it
// would let a third copy lock a new file while the second still holds the old one.
SaveLockAttempt lockBesideTheSave(const std::filesystem::path& save);

}  // namespace bt
