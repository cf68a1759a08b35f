#pragma once
#include <filesystem>

namespace bt {

// The player's saved data: $XDG_DATA_HOME/blocktoe, else ~/.local/share/blocktoe; empty when
// the environment names no home.
std::filesystem::path userDataFolder();
// What may be thrown away and rebuilt: $XDG_CACHE_HOME/blocktoe, else ~/.cache/blocktoe.
std::filesystem::path userCacheFolder();

}  // namespace bt
