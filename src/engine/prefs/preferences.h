#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/save_lock.h"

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
  // Loads `file`, following links to the file they name, which is where saves go. Only a regular
  // file (or nothing) is ever replaced: anything else at the path, or a file this user cannot
  // open, is left as it is, said once on `diag`, and this run plays without saving. A file that
  // was read and is damaged or oversized is moved aside, said on `diag`, and play starts from
  // defaults. A missing file is simply a first run. Saving needs the save's lock from `locker`;
  // when another copy of the game holds it, the store reads the file and never writes it.
  Preferences(std::filesystem::path file, std::ostream& diag,
              SaveLocker locker = lockBesideTheSave);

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
  // Starts writing the changes on a worker, so the disk's sync overlaps what the caller does next
  // (the engine draws its frame meanwhile); the next save() waits for it and says how it went. A
  // build without threads leaves the write to that save().
  void beginSave();

  // The path as given, and the file saves go to (links followed).
  const std::filesystem::path& file() const { return file_; }
  const std::filesystem::path& target() const { return target_; }
  // Another copy of the game holds this save: this store has read it and never writes it.
  bool heldElsewhere() const { return heldElsewhere_; }

 private:
  void set(std::string_view key, PrefValue value);
  void load(SaveLocker locker);
  void lock(SaveLocker locker);
  void decode(const std::string& text);
  void setAside(const std::string& whyUnreadable);
  void leaveAlone(const std::string& whatItIs);
  void leaveUntouched(std::string_view cannot, const std::string& why);
  void playWithoutSaving(const std::string& line);
  void report(const std::string& line);
  // How a write of the values as they were at change `covered` went: `why` it failed, or empty.
  bool settle(const std::string& why, std::uint64_t covered);

  std::filesystem::path file_;
  std::filesystem::path target_;
  std::ostream* diag_ = nullptr;
  std::unique_ptr<SaveLock> lock_;
  PrefValues values_;
  bool dirty_ = false;
  std::uint64_t changes_ = 0;  // counts every change, so a write knows whether it has them all
  std::future<std::string> writing_;  // begun by beginSave(): why it failed, or empty
  std::uint64_t writingChanges_ = 0;  // the changes it holds
  bool failureReported_ = false;
  // False when this run must not write the file: it is not ours, it could not be opened, another
  // copy holds it, or it is broken and could not be moved aside (then it is the only copy of
  // whatever it still holds).
  bool saves_ = true;
  bool heldElsewhere_ = false;
};

}  // namespace bt
