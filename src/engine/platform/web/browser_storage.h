#pragma once
#include <filesystem>

namespace bt {

// A folder kept in the browser's localStorage, one record for each file (browser_storage.js).
// Files in it are read and written as anywhere else; keep() hands every file to the browser's
// storage, whose writes are done when it returns, so a reload or a closed tab right after keeps
// the folder as it was then. The page reads the folder in as soon as the tab is ours, and keeps
// it on pagehide and when the tab is hidden.
class BrowserStorage {
 public:
  BrowserStorage();
  // What the browser kept is in the folder.
  bool ready() const;
  const std::filesystem::path& folder() const { return folder_; }
  // Hands the folder to the browser's storage now, and notes how `file` is.
  void keep(const std::filesystem::path& file);
  // keep() when `file` has been replaced or changed since the last look.
  void keepIfChanged(const std::filesystem::path& file);

 private:
  // True when the file differs from the last look.
  bool look(const std::filesystem::path& file);

  std::filesystem::path folder_;
  // What the file was at the last look: every crash-safe save renames a fresh file into place,
  // so a new inode means a new save even within the same millisecond.
  unsigned long long lastInode_ = 0;
  long long lastModified_ = 0;
};

}  // namespace bt
