/*
 * Takes an exclusive flock on a file beside the save and reports it as taken, held elsewhere or
 * failed. The returned object owns the locked descriptor, so the claim lasts as long as the caller
 * keeps it.
 */
#include "engine/prefs/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace bt {
namespace {

class FileLock : public SaveLock {
 public:
  explicit FileLock(int fd) : fd_(fd) {}
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Closing the descriptor drops the flock; the lock file itself stays on disk for the next run.
  ~FileLock() override { ::close(fd_); }

 private:
  int fd_;
};

SaveLockAttempt failed(std::string why) {
  return {SaveLockAttempt::Outcome::kFailed, nullptr, std::move(why)};
}

std::string errorText(int error) { return std::generic_category().message(error); }

}  // namespace

SaveLockAttempt lockBesideTheSave(const std::filesystem::path& save) {
  std::error_code ec;
  const std::filesystem::path folder = save.parent_path();
  // A first run's folder does not exist yet; the first save would make it anyway.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) return failed(ec.message());
  // Saving renames a new file over the save, so a lock on the save itself would stay with the
  // replaced inode.
  const std::filesystem::path file = save.string() + ".lock";
  // O_NOFOLLOW: a link planted at the lock's name is not followed into someone else's file.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return failed(file.string() + ": " + errorText(errno));
  // Owns fd from here on, so the early returns below close it.
  auto lock = std::make_unique<FileLock>(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return failed(file.string() + ": " + errorText(errno));
  if (!S_ISREG(info.st_mode)) return failed(file.string() + " is not a regular file");
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // LOCK_NB reports another holder this way instead of waiting for it.
    if (errno == EWOULDBLOCK) return {SaveLockAttempt::Outcome::kHeldElsewhere, nullptr, {}};
    return failed(file.string() + ": " + errorText(errno));
  }
  return {SaveLockAttempt::Outcome::kTaken, std::move(lock), {}};
}

}  // namespace bt
