// What the program does about its save: a path that is not a file of ours is left alone and the
// game plays on; a second copy on one save does not start, so neither can throw away what the
// other earned; a killed copy lets go of the save by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/prefs_codec.h"
#include "support/child_program.h"
#include "support/files.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

using test::ChildProgram;
using test::TempFolder;

std::vector<std::string> playOn(const fs::path& prefs) {
  return {"--headless", "--probe-url",  "",         "--seed", "1",
          "--prefs",    prefs.string(), "--script", "-"};
}

// The menu's rewarded advert: 150 coins once its countdown has run.
constexpr const char* kEarnAReward =
    "frames 72\n"
    "click AdsButton\n"
    "frames 1\n"
    "click WatchAdButton\n"
    "frames 310\n"
    "print prefs\n";

float savedCoins(const fs::path& file) {
  std::string why;
  const auto values = decodePrefsFile(test::readWhole(file), why);
  EXPECT_TRUE(values) << why;
  return values ? std::get<float>(values->at("Coins")) : -1;
}

TEST(TwoCopies, TheSecondCopyOnOneSaveRefusesToStartAndTheFirstKeepsWhatItEarned) {
  TempFolder folder;
  const fs::path prefs = folder / "prefs.json";
  test::writeWhole(prefs, encodePrefsFile({{"Coins", 100.f}}));
  fs::create_symlink(prefs, folder / "link.json");

  ChildProgram first(playOn(prefs), folder / "first.err");
  ASSERT_TRUE(first.send(kEarnAReward));
  ASSERT_TRUE(first.readUntil("# prefs")) << first.err();
  ASSERT_EQ(savedCoins(prefs), 250);

  for (const fs::path& path : {prefs, folder / "link.json"}) {
    SCOPED_TRACE(path);
    ChildProgram second(playOn(path), folder / "second.err");
    second.send(kEarnAReward);
    EXPECT_EQ(second.finish(), 1);
    EXPECT_EQ(second.readRest(), std::vector<std::string>{}) << "it played nothing";
    EXPECT_EQ(second.err(), "blocktoe: another copy of the game is already playing on " +
                                path.string() +
                                "; close it first, or give this one a file of its own with "
                                "--prefs FILE\n");
  }

  ASSERT_TRUE(first.send(kEarnAReward));
  EXPECT_EQ(first.finish(), 0) << first.err();
  EXPECT_EQ(first.err(), "");
  EXPECT_EQ(savedCoins(prefs), 400);

  // A copy killed while it plays holds the save no longer.
  ChildProgram killed(playOn(prefs), folder / "killed.err");
  ASSERT_TRUE(killed.send("frames 1\nprint prefs\n"));
  ASSERT_TRUE(killed.readUntil("# prefs"));
  EXPECT_TRUE(killed.kill());
  ChildProgram next(playOn(prefs), folder / "next.err");
  next.send(kEarnAReward);
  EXPECT_EQ(next.finish(), 0) << next.err();
  EXPECT_EQ(next.err(), "");
  EXPECT_EQ(savedCoins(prefs), 550);
}

// "--prefs /dev/null" is how a shell says "keep nothing", so such a run plays as asked and the
// device stays what it is.
TEST(SavePath, APathThatIsNotAFileOfOursIsLeftAloneAndTheGamePlaysOn) {
  TempFolder folder;
  const fs::path link = folder / "prefs.json";
  fs::create_symlink("/dev/null", link);
  for (const std::string& path : {std::string("/dev/null"), link.string()}) {
    SCOPED_TRACE(path);
    test::Program program;
    const test::RunResult r = program.run(
        {"--headless", "--probe-url", "", "--prefs", path, "--script", "-"}, kEarnAReward);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("# prefs {\"Coins\":150,"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "blocktoe: preferences file " + path +
                         " is not a regular file; leaving it alone and playing without saving\n");
  }
  EXPECT_EQ(fs::read_symlink(link), "/dev/null");
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

}  // namespace
}  // namespace bt
