// One save, one writer: a second store on a save another holds reads it and never writes it.
#include "engine/prefs/save_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/prefs/preferences.h"
#include "engine/services/prefs_codec.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

using test::linesOf;
using test::readWhole;
using test::TempFolder;

TEST(SaveLock, ASecondStoreOnAHeldSaveReadsItAndNeverWritesIt) {
  TempFolder folder;
  const fs::path file = folder / "prefs.json";
  fs::create_symlink(file, folder / "link.json");
  std::ostringstream diag;
  auto first = std::make_unique<Preferences>(file, diag);
  EXPECT_FALSE(first->heldElsewhere());
  first->setFloat("Coins", 50);
  ASSERT_TRUE(first->save());
  const std::string saved = readWhole(file);

  // Through a link to it, too: the lock belongs to the file saves go to.
  for (const fs::path& path : {file, folder / "link.json"}) {
    SCOPED_TRACE(path);
    Preferences second(path, diag);
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.getFloat("Coins", 0), 50);
    // The 10 stays in this store's memory: save returns false and the file keeps the bytes it had
    // with 50.
    second.setFloat("Coins", 10);
    EXPECT_FALSE(second.save());
    EXPECT_EQ(readWhole(file), saved);
  }
  first->setFloat("Coins", 70);
  EXPECT_TRUE(first->save()) << "the holder saves on";
  // Destroying the store lets go of the lock, so it must happen before the next store opens, or
  // that one would find the save held as the two above did.
  first.reset();

  Preferences next(file, diag);
  EXPECT_FALSE(next.heldElsewhere()) << "a store that has gone has let go";
  EXPECT_EQ(next.getFloat("Coins", 0), 70);
  next.setFloat("Coins", 80);
  EXPECT_TRUE(next.save());
  // All four stores wrote to this one stream, so its being empty also covers the two refused
  // saves.
  EXPECT_EQ(diag.str(), "") << "what to tell the player is the program's choice";
}

// Passed to Preferences as its third argument in place of the real locking. It hands back no lock,
// and its reason reappears in brackets in the line the store prints.
SaveLockAttempt failingLock(const fs::path&) {
  return {SaveLockAttempt::Outcome::kFailed, nullptr, "no locks here"};
}

TEST(SaveLock, ASaveThatCannotBeLockedIsReadAndNeverWritten) {
  TempFolder folder;
  const fs::path file = folder / "prefs.json";
  test::writeWhole(file, encodePrefsFile({{"Coins", 40.f}}));
  std::ostringstream diag;
  Preferences prefs(file, diag, failingLock);
  // A failed lock is told apart from a held one: heldElsewhere stays false, though saving is
  // refused in both cases.
  EXPECT_FALSE(prefs.heldElsewhere());
  EXPECT_EQ(prefs.getFloat("Coins", 0), 40);
  prefs.setFloat("Coins", 5);
  EXPECT_FALSE(prefs.save());
  EXPECT_EQ(linesOf(diag.str()),
            std::vector<std::string>{"blocktoe: cannot lock preferences file " + file.string() +
                                     " (no locks here); playing without saving"});
  EXPECT_EQ(readWhole(file), encodePrefsFile({{"Coins", 40.f}}));
}

// The copy that holds the lock saves for the last time and exits while this one starts: it lets
// go of the lock just as this one asks for it, its last save renamed into place a moment before.
SaveLockAttempt takenJustAfterALastSave(const fs::path& save) {
  test::writeWhole(save.string() + ".last", encodePrefsFile({{"Coins", 90.f}}));
  fs::rename(save.string() + ".last", save);
  return lockBesideTheSave(save);
}

// The lock function above replaces the file during the lock call itself. A store that read first
// and locked afterwards would hold 50, or the default 0 on a first run, where 90 is expected.
TEST(SaveLock, TheSaveIsReadOnlyOnceTheLockIsTaken) {
  struct Case {
    const char* name;
    bool savedBefore;
  };
  for (const Case c : {Case{"over an earlier save", true}, Case{"on a first run", false}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    if (c.savedBefore) test::writeWhole(file, encodePrefsFile({{"Coins", 50.f}}));
    std::ostringstream diag;
    Preferences prefs(file, diag, takenJustAfterALastSave);
    EXPECT_EQ(prefs.getFloat("Coins", 0), 90) << "the other copy's last save is what plays on";
    prefs.setInt("defMap", 2);
    ASSERT_TRUE(prefs.save());
    // The store above is still alive and holds the lock, so this one only reads. Finding 90 shows
    // that saving defMap also wrote back the coins loaded before it.
    Preferences after(file, diag);
    EXPECT_EQ(after.getFloat("Coins", 0), 90);
    EXPECT_EQ(diag.str(), "");
  }
}

TEST(SaveLock, TheLockFileIsNeverFollowedOrTakenFromSomethingElse) {
  TempFolder folder;
  const fs::path save = folder / "prefs.json";
  test::writeWhole(folder / "other.txt", "someone else's");
  fs::create_symlink(folder / "other.txt", folder / "prefs.json.lock");
  // The lock file is the save's name with .lock added. Here that name is a link, and following it
  // would open a file that is not the save's.
  const SaveLockAttempt linked = lockBesideTheSave(save);
  EXPECT_EQ(linked.outcome, SaveLockAttempt::Outcome::kFailed);
  EXPECT_EQ(readWhole(folder / "other.txt"), "someone else's");

  // This removes the link and not its target, which frees the name for a directory.
  fs::remove(folder / "prefs.json.lock");
  fs::create_directory(folder / "prefs.json.lock");
  EXPECT_EQ(lockBesideTheSave(save).outcome, SaveLockAttempt::Outcome::kFailed);
}

}  // namespace
}  // namespace bt
