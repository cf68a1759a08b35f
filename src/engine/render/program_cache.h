#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

// A linked program the way the driver hands it out, to give back to it on a later start.
struct ProgramBinary {
  std::uint32_t format = 0;
  std::vector<unsigned char> bytes;
};

// Linked shader programs kept on disk between runs. Compiling the game's programs costs a
// software GL tens of milliseconds at every start, and some phones' drivers far more; handing a
// driver back its own binary costs almost nothing. The cache is only ever a shortcut: a file that
// is damaged, foreign or written by another driver reads as absent and costs one compile.
class ProgramCache {
 public:
  ProgramCache() = default;  // keeps nothing
  // `driver` names the GL implementation exactly (vendor, renderer, version), so an updated
  // driver never receives an older one's binaries.
  ProgramCache(std::filesystem::path folder, std::string driver)
      : folder_(std::move(folder)), driver_(std::move(driver)) {}

  // The name a program is kept under: its sources and the driver that built it.
  std::string key(std::string_view vertexSource, std::string_view fragmentSource) const;
  std::optional<ProgramBinary> find(const std::string& key) const;
  // Best effort, never an error: a cache that cannot be written costs the next start a compile.
  void keep(const std::string& key, const ProgramBinary& binary) const;
  void forget(const std::string& key) const;
  bool enabled() const { return !folder_.empty(); }

 private:
  std::filesystem::path file(const std::string& key) const { return folder_ / (key + ".bin"); }

  std::filesystem::path folder_;
  std::string driver_;
};

}  // namespace bt
