// Random and mutated play scripts from a fixed seed, through the program's own entry point under
// the sanitizers: every one ends, with status 0 or with one readable error line and status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "app/script_lines.h"
#include "support/files.h"
#include "support/mutations.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = BLOCKTOE_SCENARIOS;

// Fragments handed to the mutator. Command words that take an argument keep their trailing space
// so that one may follow, and the numbers and names supply both usable and odd arguments. The last
// three are a byte that is not valid UTF-8, a tab and a carriage return.
const std::vector<std::string_view> kPieces = {
    "\n",
    " ",
    "#",
    "frames ",
    "wait ",
    "tap ",
    "point ",
    "drag ",
    "click ",
    "call ",
    "load ",
    "sync",
    "print ",
    "scene",
    "board",
    "prefs",
    "object ",
    "1",
    "3",
    "-1",
    "0",
    "1e38",
    "nan",
    "inf",
    "86400",
    "86401",
    "5184001",
    "9223372036854775807",
    "0x10",
    "Level_01",
    "Lv1_Winner",
    "LevelSelect",
    "SettingsMenu",
    "NoConnections",
    "GameSettings",
    "GameMode_2P",
    "GameMode_CPU",
    "VsCpuButton",
    "BackButton",
    "Map2Button",
    "PurchaseYes",
    "EarnButton",
    "AdsButton",
    "WatchAdButton",
    "AdSkipButton",
    "ResetGameButton",
    "QuitButton",
    "a11",
    "winUI/TextWinner",
    "\xff",
    "\t",
    "\r",
};

// Starting points for mutation: two scenario files, and one script written here for the advert,
// purchase, drag and settings commands.
std::vector<std::string> seeds() {
  std::vector<std::string> scripts;
  for (const char* name : {"two_player_match.txt", "cpu_match.txt"}) {
    std::string text = test::readWhole(kScenarios / name);
    // The text put in holds no "{N}", so searching from the beginning again still ends.
    for (auto at = text.find("{N}"); at != std::string::npos; at = text.find("{N}")) {
      text.replace(at, 3, "2");
    }
    scripts.push_back(text);
  }
  scripts.push_back(
      "frames 72\nclick AdsButton\nframes 1\nclick WatchAdButton\nframes 30\nclick "
      "AdSkipButton\nprint prefs\nload LevelSelect\nframes 2\nclick Map2Button\nclick "
      "PurchaseYes\ndrag 10 10 400 10 0.5\nprint object Map2Button\nload SettingsMenu\nclick "
      "LowButton\nclick SoundButton\nprint scene\n");
  return scripts;
}

TEST(ScriptFuzz, EveryRandomAndMutatedScriptEndsCleanly) {
  // A fixed seed repeats the same scripts on each run, so a failure can be reproduced.
  test::Mutator m(20251224);
  const auto scripts = seeds();
  const test::TempFolder folder("script-fuzz");
  constexpr int kInputs = 3000;
  const std::string prefix = "blocktoe: script line ";
  int refused = 0;
  for (int k = 0; k < kInputs; ++k) {
    // Rounds 0, 5, 10 and so on use raw bytes, 600 of the 3000; the other 2400 mutate one of the
    // seeds.
    const std::string script =
        k % 5 == 0 ? m.randomBytes(300) : m.mutate(scripts[m.below(scripts.size())], kPieces);
    std::istringstream in(script);
    std::ostringstream out, err;
    // Each run is held to a few seconds of play; a fresh save each time keeps runs apart.
    const int status = runBlocktoe(
        {"--headless", "--probe-url", "", "--seed", "1", "--frames", "400", "--prefs",
         (folder / ("prefs-" + std::to_string(k % 8) + ".json")).string(), "--script", "-"},
        in, out, err);
    if (status == 0) continue;
    ++refused;
    // A wrong status ends the test here and prints the script that caused it.
    ASSERT_EQ(status, 2) << script << "\n" << err.str();
    const auto lines = test::linesOf(err.str());
    ASSERT_EQ(lines.size(), 1u) << err.str();
    // Searching backwards from position 0 can match only at the beginning, so this tests for the
    // prefix.
    EXPECT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
    EXPECT_LE(lines[0].size(), prefix.size() + 12 + kMostMessageBytes + 3) << lines[0];
  }
  // Both outcomes must occur: with no refusals the error checks above never ran, and with nothing
  // but refusals no script was accepted.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, kInputs);
}

}  // namespace
}  // namespace bt
