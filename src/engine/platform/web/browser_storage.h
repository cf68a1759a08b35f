#pragma once
#include <filesystem>

namespace bt {

// A folder kept in the browser's IndexedDB. Files in it are read and written as anywhere else;
// after a file changes, flush() hands the whole folder to the browser's storage in one
// transaction, so a closed tab keeps the folder as it was before or after that change. The page
// reads it in as soon as the tab is ours (browser_storage.js).
class BrowserStorage {
 public:
  BrowserStorage();
  // What the browser kept is in the folder.
  bool ready() const;
  const std::filesystem::path& folder() const { return folder_; }
  // Notes how `file` is now (the browser's copy, as read at the start), so that only later
  // changes are written back.
  void remember(const std::filesystem::path& file);
  // Hands the folder to the browser's storage when `file` has been replaced or changed since
  // the last call. A flush asked for while one runs follows it.
  void flushIfChanged(const std::filesystem::path& file);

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
