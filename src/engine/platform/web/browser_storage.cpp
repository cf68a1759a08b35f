/*
 * Links a folder to the page's Module.blocktoeStorage object, which names it, says when it is
 * ready and does the storing; this side remembers only one file's inode and modification time, to
 * skip needless storing.
 */
#include "engine/platform/web/browser_storage.h"

#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <array>

namespace bt {

namespace {

// clang-format off
EM_JS(void, keptFolderInto, (char* path, int size), {
  stringToUTF8(Module.blocktoeStorage.folder, path, size);
});

EM_JS(int, keptFolderReady, (), {
  return Module.blocktoeStorage.ready ? 1 : 0;
});

EM_JS(void, keepFolder, (), {
  Module.blocktoeStorage.keep();
});
// clang-format on

}  // namespace

BrowserStorage::BrowserStorage() {
  std::array<char, 256> path{};
  keptFolderInto(path.data(), static_cast<int>(path.size()));
  folder_ = path.data();
}

bool BrowserStorage::ready() const { return keptFolderReady() != 0; }

bool BrowserStorage::look(const std::filesystem::path& file) {
  struct stat now {};
  // A file that cannot be read counts as unchanged, and the last look stays as it was.
  if (stat(file.c_str(), &now) != 0) return false;
  const auto inode = static_cast<unsigned long long>(now.st_ino);
  const auto modified = static_cast<long long>(now.st_mtime);
  const bool changed = inode != lastInode_ || modified != lastModified_;
  lastInode_ = inode;
  lastModified_ = modified;
  return changed;
}

void BrowserStorage::keep(const std::filesystem::path& file) {
  // Called only to note the file's state, so the next keepIfChanged() does not store this same
  // version again.
  look(file);
  keepFolder();
}

void BrowserStorage::keepIfChanged(const std::filesystem::path& file) {
  if (look(file)) keepFolder();
}

}  // namespace bt
