#include "engine/render/program_cache.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace bt {

namespace {

// Magic, driver format, byte count and a checksum of the bytes, ahead of the bytes. The checksum
// keeps a torn or bit-rotten file away from drivers that trust what they are handed.
constexpr std::array<char, 8> kMagic{'B', 'T', 'P', 'R', 'O', 'G', '0', '1'};
constexpr std::size_t kHeaderSize = kMagic.size() + 4 + 4 + 8;
// Far above any program of ours; a larger file is not one of ours.
constexpr std::uint32_t kMaxBytes = 16u << 20;

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

std::uint64_t checksum(const std::vector<unsigned char>& bytes) {
  return fnv1a({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

template <class T>
void put(std::string& out, T value) {
  char raw[sizeof value];
  std::memcpy(raw, &value, sizeof value);
  out.append(raw, sizeof value);
}

template <class T>
T take(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace

std::string ProgramCache::key(std::string_view vertexSource,
                              std::string_view fragmentSource) const {
  std::uint64_t h = fnv1a(driver_);
  h = fnv1a({"\0", 1}, h);
  h = fnv1a(vertexSource, h);
  h = fnv1a({"\0", 1}, h);
  h = fnv1a(fragmentSource, h);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

std::optional<ProgramBinary> ProgramCache::find(const std::string& key) const {
  if (!enabled()) return std::nullopt;
  std::ifstream in(file(key), std::ios::binary);
  char header[kHeaderSize];
  if (!in.read(header, kHeaderSize) || std::memcmp(header, kMagic.data(), kMagic.size()) != 0)
    return std::nullopt;
  ProgramBinary binary;
  binary.format = take<std::uint32_t>(header + kMagic.size());
  const auto size = take<std::uint32_t>(header + kMagic.size() + 4);
  const auto sum = take<std::uint64_t>(header + kMagic.size() + 8);
  if (size == 0 || size > kMaxBytes) return std::nullopt;
  binary.bytes.resize(size);
  if (!in.read(reinterpret_cast<char*>(binary.bytes.data()), size) || in.peek() != EOF ||
      checksum(binary.bytes) != sum)
    return std::nullopt;
  return binary;
}

void ProgramCache::keep(const std::string& key, const ProgramBinary& binary) const {
  if (!enabled() || binary.bytes.empty() || binary.bytes.size() > kMaxBytes) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return;
  std::string out(kMagic.data(), kMagic.size());
  put(out, binary.format);
  put(out, static_cast<std::uint32_t>(binary.bytes.size()));
  put(out, checksum(binary.bytes));
  out.append(reinterpret_cast<const char*>(binary.bytes.data()), binary.bytes.size());
  // Written aside and renamed over, so a second game starting at the same moment reads the old
  // file or the new one, never half of one.
  const auto temp = folder_ / (key + ".tmp-" + std::to_string(::getpid()));
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f.write(out.data(), static_cast<std::streamsize>(out.size())) || !f.flush()) {
      f.close();
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  std::filesystem::rename(temp, file(key), ec);
  if (ec) std::filesystem::remove(temp, ec);
}

void ProgramCache::forget(const std::string& key) const {
  if (!enabled()) return;
  std::error_code ec;
  std::filesystem::remove(file(key), ec);
}

}  // namespace bt
