// What stands at the preferences path is not always a file of ours: a device, a pipe, a folder, a
// link, or a file this user may not open. The store touches only what it can read as its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/services/prefs_codec.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

using test::linesOf;
using test::namesIn;
using test::readWhole;
using test::snapshot;
using test::TempFolder;
using test::writeWhole;

// Reads the file itself, not through a store. A file that does not decode gives -1 and also fails
// the test; a missing "Coins" gives 0. A "Coins" of another type makes `std::get` throw.
float savedCoins(const fs::path& file) {
  std::string why;
  const auto values = decodePrefsFile(readWhole(file), why);
  EXPECT_TRUE(values) << why;
  if (!values) return -1;
  const auto it = values->find("Coins");
  return it == values->end() ? 0 : std::get<float>(it->second);
}

struct NotOurs {
  const char* name;
  // Puts the odd thing at `file`; `folder` is the parent, for cases that need a second entry
  // beside it.
  std::function<void(const fs::path& file, const fs::path& folder)> put;
  const char* says;  // what the one line calls it
};

TEST(PrefsPath, WhatIsNotARegularFileIsNeverRenamedReplacedOrWrittenThrough) {
  const std::vector<NotOurs> cases = {
      {"a folder",
       [](const fs::path& file, const fs::path&) {
         fs::create_directory(file);
         writeWhole(file / "inside.txt", "kept");
       },
       "is a folder"},
      {"a pipe", [](const fs::path& file, const fs::path&) { ::mkfifo(file.c_str(), 0644); },
       "is not a regular file"},
      {"a link to the null device",
       [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/null", file); },
       "is not a regular file"},
      {"a link to a folder",
       [](const fs::path& file, const fs::path& folder) {
         fs::create_directory(folder / "elsewhere");
         fs::create_symlink("elsewhere", file);
       },
       "is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    c.put(file, folder.path());
    const auto before = snapshot(folder.path());

    std::ostringstream diag;
    {
      // A plain blocking open of a pipe with no writer would wait for one, so the pipe case also
      // shows that the store does not hang there. The inner scope ends the store before the
      // checks, so whatever its destructor does is covered by them.
      Preferences prefs(file, diag);
      EXPECT_TRUE(prefs.values().empty());
      prefs.setFloat("Coins", 50);
      EXPECT_FALSE(prefs.save());
      prefs.setFloat("Coins", 60);
      // The second refusal must add no second line: the check below expects exactly one for the
      // whole life of the store.
      EXPECT_FALSE(prefs.save());
      EXPECT_EQ(prefs.getFloat("Coins", 0), 60) << "play goes on in memory";
    }
    EXPECT_EQ(linesOf(diag.str()),
              std::vector<std::string>{"blocktoe: preferences file " + file.string() + " " +
                                       c.says + "; leaving it alone and playing without saving"});
    EXPECT_EQ(snapshot(folder.path()), before);
  }
  // The folder snapshot cannot see outside the folder, so the device is checked on its own. A
  // store that followed the link and renamed a new file over its target would leave a regular file
  // here.
  struct stat null {};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
}

struct Link {
  const char* name;
  // Makes the link at `file` to `target` (in a folder of its own), with any links between.
  std::function<void(const fs::path& file, const fs::path& target)> make;
  // False leaves the link dangling: the first load finds no values and the first save has to
  // create the target.
  bool targetExists;
};

TEST(PrefsPath, ALinkedSaveIsWrittenToTheFileTheLinkNamesAndTheLinkStays) {
  const std::vector<Link> cases = {
      {"relative link",
       [](const fs::path& file, const fs::path&) {
         // A relative link is resolved from the folder holding it, here `game`, so this leads to
         // `real/target.json`.
         fs::create_symlink("../real/target.json", file);
       },
       true},
      {"absolute link",
       [](const fs::path& file, const fs::path& target) { fs::create_symlink(target, file); },
       true},
      {"link to a link",
       [](const fs::path& file, const fs::path& target) {
         // The middle link lives in `real`, so it is part of the listing taken before the store
         // opens.
         fs::create_symlink(target, target.parent_path() / "middle.json");
         fs::create_symlink(target.parent_path() / "middle.json", file);
       },
       true},
      {"link to a file not made yet",
       [](const fs::path& file, const fs::path& target) { fs::create_symlink(target, file); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::create_directory(folder / "game");
    fs::create_directory(folder / "real");
    const fs::path file = folder / "game" / "prefs.json";
    const fs::path target = folder / "real" / "target.json";
    if (c.targetExists) writeWhole(target, encodePrefsFile({{"Coins", 10.f}}));
    c.make(file, target);
    // The link's own text is kept, not the path it resolves to, so rewriting a relative link as an
    // absolute one would also fail.
    const fs::path link = fs::read_symlink(file);
    const auto realBefore = namesIn(folder / "real");

    std::ostringstream diag;
    {
      Preferences prefs(file, diag);
      EXPECT_EQ(prefs.getFloat("Coins", 0), c.targetExists ? 10 : 0);
      prefs.setFloat("Coins", 60);
      ASSERT_TRUE(prefs.save());
      // Checked between two saves, since a first save that replaced the link with a file would
      // send the second one to the wrong place.
      EXPECT_EQ(savedCoins(target), 60) << "each save reaches the file the link names";
      prefs.setFloat("Coins", 70);
      ASSERT_TRUE(prefs.save());
    }
    EXPECT_EQ(diag.str(), "");
    ASSERT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), link);
    EXPECT_EQ(savedCoins(target), 70);
    EXPECT_EQ(namesIn(folder / "game"), std::set<std::string>{"prefs.json"})
        << "nothing is written beside the link";
    auto realAfter = realBefore;
    // Inserting into a set ignores names already there: an existing target adds just the lock
    // file, while a target not made yet adds both. The lock file remains after the store is gone.
    realAfter.insert({"target.json", "target.json.lock"});
    EXPECT_EQ(namesIn(folder / "real"), realAfter);
  }
}

// Runs `body` where it cannot open a file of mode 0 in a folder open to all: as the unprivileged
// user "nobody" when the tests run as root, whom permissions do not stop. Returns what `body`
// returned.
std::string withoutPermissions(const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  // The child has its own copy of memory, so what `body` changes there is lost to the parent and
  // its result must come back through the pipe.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    constexpr uid_t kNobody = 65534;
    // The group goes first: once the user id is given up, the process may no longer change its
    // group. `_exit` leaves without running the test program's exit handlers a second time.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    const std::string result = body();
    // The result is sent in one write; a short one counts as failure and exits with 4.
    const bool sent = ::write(fds[1], result.data(), result.size()) == ssize_t(result.size());
    ::_exit(sent ? 0 : 4);
  }
  ::close(fds[1]);
  std::string result;
  char chunk[512];
  // The read returns 0 once every write end is closed, which is why the parent closes its own
  // first. Reading comes before waiting so that a child with a full pipe is not stuck.
  for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;)
    result.append(chunk, std::size_t(got));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The text returned here matches no expected result, so the calling test fails and shows it. It
  // holds the raw wait status, not the bare exit code.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the unprivileged child failed with " + std::to_string(status);
  return result;
}

TEST(PrefsPath, AFileThatCannotBeOpenedIsLeftUntouchedAndNeverSavedOver) {
  TempFolder folder;
  // Everyone may create and rename files in this folder, so the file's own mode is what stops the
  // load, and replacing the file by a rename would still be possible.
  fs::permissions(folder.path(), fs::perms::all);
  const fs::path file = folder / "prefs.json";
  writeWhole(file, encodePrefsFile({{"Coins", 1500.f}}));
  fs::permissions(file, fs::perms::none);
  const auto before = snapshot(folder.path());

  // The store is built inside the body, so that the file is opened under the reduced user.
  // Diagnostics and save result are joined into one string, the one thing that crosses back.
  const std::string result = withoutPermissions([&] {
    std::ostringstream diag;
    Preferences prefs(file, diag);
    prefs.setFloat("Coins", 5);
    const bool saved = prefs.save();
    return diag.str() + (saved ? "saved" : "not saved");
  });
  EXPECT_EQ(result, "blocktoe: cannot open preferences file " + file.string() +
                        " (Permission denied); leaving it untouched and playing without saving\n"
                        "not saved");
  EXPECT_EQ(snapshot(folder.path()), before);
}

}  // namespace
}  // namespace bt
