#include "app/user_folders.h"

#include <cstdlib>

namespace bt {

namespace {

// The XDG base-directory rule: the variable when it is set, else the usual place under $HOME.
std::filesystem::path xdgFolder(const char* variable, const char* underHome) {
  if (const char* set = std::getenv(variable); set && *set)
    return std::filesystem::path(set) / "blocktoe";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / underHome / "blocktoe";
  return {};
}

}  // namespace

std::filesystem::path userDataFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path userCacheFolder() { return xdgFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace bt
