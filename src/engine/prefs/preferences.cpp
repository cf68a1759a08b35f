#include "engine/prefs/preferences.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/float_bits.h"
#include "engine/core/work_ahead.h"
#include "engine/services/prefs_codec.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// Far above anything the game stores; a bigger file is damage, and reading it would only stall
// the start of play.
constexpr std::size_t kMaxFileBytes = 1 << 20;

std::string errorText(int error) { return std::generic_category().message(error); }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Some file systems only report a failed write when the file is closed, so a save has to look.
  int close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

fs::path folderOf(const fs::path& file) {
  fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

int fsyncRetrying(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result;
}

// What the path leads to once the links at its end are followed. Links among the folders above
// need no following of ours: the kernel follows them, and a rename replaces only the last part.
struct Found {
  enum class Kind { kMissing, kRegular, kNotOurs, kUnreachable };
  Kind kind;
  fs::path target;
  std::string what;  // for kNotOurs what it is, for kUnreachable why
};

// The kernel's own limit on links in a row.
constexpr int kMostLinks = 40;

std::string whatItIs(mode_t mode) {
  return S_ISDIR(mode) ? "is a folder" : "is not a regular file";
}

Found follow(const fs::path& file) {
  fs::path at = file;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0) {
      // ENOTDIR: part of the folder is a file, so there is no saved file either; taking the
      // lock or the first save will say why nothing can be written there.
      if (errno == ENOENT || errno == ENOTDIR) return {Found::Kind::kMissing, at, {}};
      return {Found::Kind::kUnreachable, at, errorText(errno)};
    }
    if (S_ISREG(info.st_mode)) return {Found::Kind::kRegular, at, {}};
    if (!S_ISLNK(info.st_mode)) return {Found::Kind::kNotOurs, at, whatItIs(info.st_mode)};
    std::error_code ec;
    const fs::path link = fs::read_symlink(at, ec);
    if (ec) return {Found::Kind::kUnreachable, at, ec.message()};
    at = link.is_absolute() ? link : at.parent_path() / link;
  }
  return {Found::Kind::kUnreachable, at, errorText(ELOOP)};
}

struct FileRead {
  enum class Outcome { kRead, kDamaged, kCannotRead, kNotOurs };
  Outcome outcome;
  std::string textOrWhy;
};

FileRead readLimited(int fd) {
  std::string text;
  char chunk[64 * 1024];
  // The size on disk is only a hint (the file may still be growing), so the limit is enforced
  // on what is actually read.
  while (text.size() <= kMaxFileBytes) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return {FileRead::Outcome::kCannotRead, errorText(errno)};
    }
    if (got == 0) return {FileRead::Outcome::kRead, std::move(text)};
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return {FileRead::Outcome::kDamaged, "larger than 1 MiB"};
}

// The path was a regular file a moment ago; fstat says whether it still is the one opened.
FileRead readOpened(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {FileRead::Outcome::kCannotRead, errorText(errno)};
  if (!S_ISREG(info.st_mode)) return {FileRead::Outcome::kNotOurs, whatItIs(info.st_mode)};
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
    return {FileRead::Outcome::kDamaged, "larger than 1 MiB"};
  }
  return readLimited(fd);
}

// A save killed half way leaves its temp file behind; the pid in its name tells whether its
// writer is gone, and only then is it safe to delete.
void removeStaleTemps(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".tmp-";
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !it->is_regular_file(ec)) continue;
    const char* digits = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    const auto parsed = std::from_chars(digits, last, pid);
    if (parsed.ec != std::errc() || parsed.ptr != last || pid <= 0) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

// Never replaces an earlier broken file: each may hold the only copy of someone's progress.
std::optional<fs::path> unusedBrokenName(const fs::path& file) {
  const std::string base = file.string() + ".broken-" + std::to_string(std::time(nullptr));
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    fs::path candidate = n == 0 ? base : base + "-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
  return std::nullopt;
}

std::string writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return errorText(errno);
    }
    // A regular file that accepts nothing is full; looping would spin forever.
    if (wrote == 0) return errorText(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return {};
}

std::string writeDurably(const fs::path& path, std::string_view bytes) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (!fd.ok()) return errorText(errno);
  if (std::string why = writeAll(fd.get(), bytes); !why.empty()) return why;
  if (fsyncRetrying(fd.get()) != 0) return errorText(errno);
  if (fd.close() != 0) return errorText(errno);
  return {};
}

// Until the folder is synced the rename may not survive a power cut. Some file systems cannot
// sync a folder at all (EINVAL); there the rename is as durable as it gets.
std::string syncFolder(const fs::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.ok()) return errorText(errno);
  if (fsyncRetrying(fd.get()) != 0 && errno != EINVAL) return errorText(errno);
  return {};
}

// Something may have taken the file's place since the game started; only a regular file (or
// nothing) is ever replaced.
std::string whyNotReplaceable(const fs::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) return {};
  if (S_ISREG(info.st_mode)) return {};
  return S_ISDIR(info.st_mode) ? errorText(EISDIR) : "not a regular file";
}

// The old file stays whole until the rename, and the rename is atomic, so a kill at any moment
// leaves either the old file or the new one.
std::string writeAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path folder = folderOf(file);
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A file where the folder should be is "not a directory"; one standard library says "file
  // exists" there, which would send the player looking for the wrong thing.
  std::error_code probe;
  if (ec && fs::exists(folder, probe) && !fs::is_directory(folder, probe))
    return errorText(ENOTDIR);
  if (ec) return ec.message();
  if (std::string why = whyNotReplaceable(file); !why.empty()) return why;
  const fs::path temp = file.string() + ".tmp-" + std::to_string(::getpid());
  std::string why = writeDurably(temp, bytes);
  if (why.empty() && ::rename(temp.c_str(), file.c_str()) != 0) why = errorText(errno);
  if (!why.empty()) {
    ::unlink(temp.c_str());
    return why;
  }
  return syncFolder(folder);
}

// writeAtomically() for a worker, which has no one to throw to.
std::string writeSaying(const fs::path& file, const std::string& bytes) {
  try {
    return writeAtomically(file, bytes);
  } catch (const std::exception& e) {
    return e.what();
  }
}

template <class T>
const T* findAs(const PrefValues& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Floats compare by bits so that -0 replaces 0 and a NaN set again is no change.
bool sameValue(const PrefValue& a, const PrefValue& b) {
  const auto* fa = std::get_if<float>(&a);
  const auto* fb = std::get_if<float>(&b);
  if (fa && fb) return floatBits(*fa) == floatBits(*fb);
  return a == b;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(std::filesystem::path file, std::ostream& diag, SaveLocker locker)
    : file_(std::move(file)), target_(file_), diag_(&diag) {
  try {
    load(locker);
  } catch (const std::exception& e) {
    values_.clear();
    report("blocktoe: could not load preferences from " + file_.string() + " (" + e.what() +
           "); starting from defaults");
  }
}

void Preferences::load(SaveLocker locker) {
  const Found found = follow(file_);
  target_ = found.target;
  switch (found.kind) {
    case Found::Kind::kNotOurs:
      return leaveAlone(found.what);
    case Found::Kind::kUnreachable:
      return leaveUntouched("open", found.what);
    case Found::Kind::kMissing:
    case Found::Kind::kRegular:
      break;
  }
  // O_NONBLOCK and O_NOFOLLOW: a pipe or a link put in the file's place since the look above
  // cannot hang the start of the game or lead elsewhere.
  constexpr int kReading = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
  // A file this user cannot open is left as it is, with nothing made beside it.
  if (found.kind == Found::Kind::kRegular) {
    const Descriptor opened(::open(target_.c_str(), kReading));
    if (!opened.ok() && errno != ENOENT) return leaveUntouched("open", errorText(errno));
  }
  // The lock comes before the read: a copy that read the file first could read a save that the
  // copy holding the lock replaces before it lets go, and then write that older save over the
  // newer one. A file missing a moment ago may be there by now for the same reason.
  lock(locker);
  if (saves_) removeStaleTemps(target_);
  Descriptor fd(::open(target_.c_str(), kReading));
  if (!fd.ok()) {
    // ENOTDIR: part of the folder is a file; taking the lock has said why nothing is saved.
    if (errno == ENOENT || errno == ENOTDIR) return;
    return leaveUntouched("open", errorText(errno));
  }
  FileRead read = readOpened(fd.get());
  switch (read.outcome) {
    case FileRead::Outcome::kRead:
      return decode(read.textOrWhy);
    case FileRead::Outcome::kDamaged:
      return setAside(read.textOrWhy);
    case FileRead::Outcome::kCannotRead:
      return leaveUntouched("read", read.textOrWhy);
    case FileRead::Outcome::kNotOurs:
      return leaveAlone(read.textOrWhy);
  }
}

void Preferences::leaveAlone(const std::string& whatItIs) {
  playWithoutSaving("blocktoe: preferences file " + file_.string() + " " + whatItIs +
                    "; leaving it alone and playing without saving");
}

void Preferences::leaveUntouched(std::string_view cannot, const std::string& why) {
  playWithoutSaving("blocktoe: cannot " + std::string(cannot) + " preferences file " +
                    file_.string() + " (" + why +
                    "); leaving it untouched and playing without saving");
}

void Preferences::lock(SaveLocker locker) {
  SaveLockAttempt attempt = locker(target_);
  switch (attempt.outcome) {
    case SaveLockAttempt::Outcome::kTaken:
      lock_ = std::move(attempt.lock);
      return;
    case SaveLockAttempt::Outcome::kHeldElsewhere:
      // What to tell the player is the program's choice; the store only never writes.
      heldElsewhere_ = true;
      saves_ = false;
      return;
    case SaveLockAttempt::Outcome::kFailed:
      // Saving unlocked could lose another copy's progress.
      playWithoutSaving("blocktoe: cannot lock preferences file " + file_.string() + " (" +
                        attempt.why + "); playing without saving");
      return;
  }
}

void Preferences::decode(const std::string& text) {
  std::string why;
  if (auto values = decodePrefsFile(text, why)) {
    values_ = std::move(*values);
    return;
  }
  setAside(why);
}

void Preferences::setAside(const std::string& whyUnreadable) {
  const std::string start =
      "blocktoe: preferences file " + file_.string() + " is unreadable (" + whyUnreadable + "); ";
  // Only the copy that holds the save may move it; the holder has read it whole already.
  if (heldElsewhere_) return;
  if (!saves_) {
    report(start + "leaving it as it is and starting from defaults");
    return;
  }
  std::string whyNotMoved = "every name for it is taken";
  if (const auto aside = unusedBrokenName(target_)) {
    if (::rename(target_.c_str(), aside->c_str()) == 0) {
      report(start + "moved it to " + aside->string() + " and starting from defaults");
      return;
    }
    whyNotMoved = errorText(errno);
  }
  saves_ = false;
  report(start + "could not move it aside (" + whyNotMoved +
         "), so starting from defaults and not saving over it in this run");
}

void Preferences::playWithoutSaving(const std::string& line) {
  saves_ = false;
  report(line);
}

void Preferences::report(const std::string& line) {
  if (diag_) *diag_ << line << '\n' << std::flush;
}

std::int32_t Preferences::getInt(std::string_view key, std::int32_t fallback) const {
  const auto* value = findAs<std::int32_t>(values_, key);
  return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  const auto* value = findAs<float>(values_, key);
  return value ? *value : fallback;
}

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
  const auto* value = findAs<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

bool Preferences::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { set(key, value); }
void Preferences::setText(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void Preferences::set(std::string_view key, PrefValue value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (sameValue(it->second, value)) {
    return;
  } else {
    it->second = std::move(value);
  }
  dirty_ = true;
  ++changes_;
}

void Preferences::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
  ++changes_;
}

std::string Preferences::toJson() const { return encodePrefsPlain(values_); }

bool Preferences::settle(const std::string& why, std::uint64_t covered) {
  if (!why.empty()) {
    if (!failureReported_) {
      report("blocktoe: could not save preferences to " + file_.string() + ": " + why);
      failureReported_ = true;
    }
    return false;
  }
  if (covered == changes_) dirty_ = false;
  failureReported_ = false;
  return true;
}

void Preferences::beginSave() {
  if constexpr (kWorkAhead != std::launch::async) return;
  if (file_.empty() || !dirty_ || !saves_ || writing_.valid()) return;
  try {
    writing_ = std::async(std::launch::async, writeSaying, target_, encodePrefsFile(values_));
    writingChanges_ = changes_;
  } catch (const std::exception&) {
    // No thread or no memory to spare: the next save() writes, and says why it cannot.
  }
}

bool Preferences::save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  if (writing_.valid()) {
    const bool written = settle(writing_.get(), writingChanges_);
    // A write that failed is tried again at the next change, as one made here would be.
    if (!written || !dirty_) return written;
  }
  if (!dirty_) return true;
  if (!saves_) return false;
  std::string why;
  try {
    why = writeAtomically(target_, encodePrefsFile(values_));
  } catch (const std::exception& e) {
    why = e.what();
  }
  return settle(why, changes_);
}

}  // namespace bt
