#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace bt {

// One saved value: a 32-bit integer, a 32-bit float or a text.
using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The saved-preferences store. Values are typed; reading a key with the wrong kind reads as
// absent. With a file, changes are written by save() (the engine calls it at the end of every
// frame that changed something, and at exit) atomically: a kill at any moment leaves the old file
// or the new one. Without a file the store lives in memory only.
class Preferences {
 public:
  // In memory only.
  Preferences();
  // Loads `file`; a broken, unreadable or oversized file is moved aside and reported on `diag`,
  // and play starts from defaults. A missing file is simply a first run.
  Preferences(std::filesystem::path file, std::ostream& diag);

  std::int32_t getInt(std::string_view key, std::int32_t fallback) const;
  float getFloat(std::string_view key, float fallback) const;
  std::string getText(std::string_view key, std::string_view fallback) const;
  bool has(std::string_view key) const;

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setText(std::string_view key, std::string_view value);
  void remove(std::string_view key);

  const PrefValues& values() const { return values_; }
  // Every key with its plain value, one JSON object: {"Coins":1500,"defMap":4}.
  std::string toJson() const;

  bool dirty() const { return dirty_; }
  // Writes the file if anything changed since the last successful save. A failed save keeps the
  // old file whole, is reported once on the diagnostics stream, and is tried again at the next
  // change. Returns false when the file could not be written.
  bool save();

  const std::filesystem::path& file() const { return file_; }

 private:
  void set(std::string_view key, PrefValue value);
  void load();
  void setAside(const std::string& whyUnreadable);
  void report(const std::string& line);

  std::filesystem::path file_;
  std::ostream* diag_ = nullptr;
  PrefValues values_;
  bool dirty_ = false;
  bool failureReported_ = false;
  // A broken file that could not be moved aside is the only copy of whatever it still holds, so
  // this run never writes over it.
  bool keepBrokenFile_ = false;
};

}  // namespace bt
