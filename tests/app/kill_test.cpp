// The real program, killed with SIGKILL at moments drawn from a fixed seed while it plays
// purchases, rewards and a match: after every kill the save holds at least what the game had
// saved last, and opens without a message.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/services/prefs_codec.h"
#include "support/child_program.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// One script line, and whether it runs a frame: the end of every frame saves what changed, so
// the state printed after such a line is on disk.
struct Step {
  std::string line;
  bool runsAFrame;
};

void frames(std::vector<Step>& steps, int n) {
  for (int k = 0; k < n; ++k) steps.push_back({"frames 1", true});
}

// A rewarded advert, an arena bought, and a two-player match to its winner screen, every frame
// on its own line so that every saved state is printed.
std::vector<Step> playScript() {
  std::vector<Step> s;
  frames(s, 72);
  s.push_back({"click AdsButton", false});
  frames(s, 1);
  s.push_back({"click WatchAdButton", false});
  frames(s, 310);
  s.push_back({"load LevelSelect", false});
  frames(s, 2);
  s.push_back({"click Map2Button", false});
  s.push_back({"click PurchaseYes", false});
  frames(s, 2);
  s.push_back({"load Menu", false});
  frames(s, 1);
  s.push_back({"call GameSettings GameMode_2P", false});
  s.push_back({"load Level_01", false});
  frames(s, 1);
  for (const char* cell : {"1 1", "1 3", "2 1", "2 3", "3 2", "3 3"})
    s.push_back({std::string("tap ") + cell, true});
  frames(s, 130);
  return s;
}

std::string scriptText(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps) text += step.line + "\nprint prefs\n";
  return text;
}

std::vector<std::string> args(const fs::path& prefs) {
  return {"--headless", "--probe-url",  "",         "--seed", "1",
          "--prefs",    prefs.string(), "--script", "-"};
}

const std::string kPrefsLine = "# prefs ";

std::vector<std::string> statesIn(const std::vector<std::string>& lines) {
  std::vector<std::string> states;
  for (const auto& line : lines)
    if (line.starts_with(kPrefsLine)) states.push_back(line.substr(kPrefsLine.size()));
  return states;
}

const std::string kStart = encodePrefsFile({{"Coins", 3000.f}, {"defQual", 0}});

TEST(KillTest, AHundredKillsAtRandomMomentsLoseNothingSaved) {
  const auto steps = playScript();
  const std::string script = scriptText(steps);
  const test::TempFolder folder("kill");
  const fs::path prefs = folder / "prefs.json";

  // The same seed plays the same way every time: the states of a whole run, in order.
  test::writeWhole(prefs, kStart);
  test::ChildProgram whole(args(prefs), folder / "whole.err");
  whole.send(script);
  ASSERT_EQ(whole.finish(), 0) << whole.err();
  const auto states = statesIn(whole.readRest());
  ASSERT_EQ(states.size(), steps.size());
  ASSERT_NE(states.front(), states.back()) << "the script changes the save";
  std::ostringstream quiet;
  const std::string start = [&] {
    test::writeWhole(prefs, kStart);
    return Preferences(prefs, quiet).toJson();
  }();

  std::mt19937 random(20251224);
  constexpr int kKills = 100;
  int kills = 0, interrupted = 0, lost = 0;
  for (int round = 0; round < kKills; ++round) {
    test::writeWhole(prefs, kStart);
    const std::size_t killAfter = random() % (states.size() - 1);
    const auto delay = std::chrono::microseconds(random() % 3000);
    SCOPED_TRACE("round " + std::to_string(round));
    test::ChildProgram child(args(prefs), folder / "child.err");
    child.send(script);
    std::vector<std::string> seen;
    while (seen.size() <= killAfter) {
      const auto line = child.readUntil(kPrefsLine);
      if (!line) break;
      seen.push_back(line->substr(kPrefsLine.size()));
    }
    std::this_thread::sleep_for(delay);
    if (child.kill()) ++kills;
    for (auto& state : statesIn(child.readRest())) seen.push_back(state);

    for (const auto& entry : fs::directory_iterator(folder.path()))
      if (entry.path().filename().string().starts_with("prefs.json.tmp-")) ++interrupted;

    // The last state printed after a frame was saved; the file holds it or a later one, at most
    // up to the step that was running when the kill came. Before any, it holds the start.
    std::size_t from = 0;
    for (std::size_t k = 0; k < seen.size(); ++k)
      if (steps[k].runsAFrame) from = k + 1;
    const std::size_t to = std::min(seen.size() + 1, states.size());
    std::ostringstream diag;
    const std::string held = Preferences(prefs, diag).toJson();
    EXPECT_EQ(diag.str(), "") << "the save opens without a message";
    bool found = false;
    for (std::size_t k = from; k <= to && !found; ++k)
      found = (k == 0 ? start : states[k - 1]) == held;
    if (!found) ++lost;
    EXPECT_TRUE(found) << "the save holds " << held << "\n  after printing " << seen.size()
                       << " states, the last saved " << (from ? states[from - 1] : start);
  }
  std::cout << "[ kills ] " << kills << " kills, " << interrupted << " in the middle of a save, "
            << lost << " saves that lost a value\n";
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace bt
