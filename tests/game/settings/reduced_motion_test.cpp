// Reduced motion: what holds still, what the switch and the start-up choose, and that the play
// itself does not change at all.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "app/runtime.h"
#include "engine/anim/camera_shake.h"
#include "engine/core/drawing.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/widgets.h"
#include "game/presentation/MovingSkybox.h"
#include "game/settings/pref_keys.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace bt::test {
namespace {

// Quality and seed are the same for both variants, so the motion flag is the only difference
// between a full and a reduced run.
std::vector<std::string> argsFor(bool reduced) {
  std::vector<std::string> args{"--quality", "2", "--seed", "3"};
  if (reduced) args.push_back("--reduced-motion");
  return args;
}

// Whether the main camera leaves its place while the shake of a mark runs; the shake must still
// be there, ageing, either way.
bool shakeMoves(GameRun& run) {
  // The resting place is read before the tap that starts the shake. The camera is then compared
  // with it on each of 30 frames, and one difference is enough: a shake may pass through the
  // resting place, so looking at the last frame alone could miss it.
  run.open("Level_02");
  run.play("frames 1\nwait 4\n");
  Object& eye = run.find("CameraHolder/CameraMount/Main Camera");
  const Vec3 rest = eye.transform().localPosition();
  bool moved = false;
  run.play("tap 2 2\n");
  EXPECT_EQ(run.engine().cameraShake().shaking(), 1u);
  for (int k = 0; k < 30; ++k) {
    run.frame();
    moved = moved || eye.transform().localPosition() != rest;
  }
  // Still one shake after the 30 frames, so the loop above watched a live shake throughout and a
  // still camera is not due to its having ended.
  EXPECT_EQ(run.engine().cameraShake().shaking(), 1u);
  return moved;
}

// Whether a mark's explosion carries the flash; its glow, sparks and pieces come either way.
bool flashes(GameRun& run) {
  run.open("Level_01");
  run.play("frames 1\nwait 3\ntap 1 1\n");
  Object* boom = run.engine().find("Explosion");
  if (!boom) {
    // Records the failure by hand because gtest's ASSERT macros need a function that returns void.
    // Returning false alone would look like a correct result in the reduced case.
    ADD_FAILURE() << "no explosion";
    return false;
  }
  // These parts are required in both variants, so a missing flash cannot be explained by an
  // explosion that was built incomplete.
  for (const char* part : {"Glow", "Debris", "Smoke"})
    EXPECT_NE(boom->findChild(part), nullptr) << part;
  return boom->findChild("Flash") != nullptr;
}

// Whether the space arena's sky turns by itself over a few seconds.
bool skyDrifts(GameRun& run) {
  run.open("Level_05");
  run.play("frames 1\nwait 1\n");
  const Sky* sky = nullptr;
  // Picks the Sky on the object that also carries MovingSkybox, since a sky without that component
  // is not the one expected to turn.
  run.engine().forEachObject([&](Object& o) {
    if (o.get<MovingSkybox>()) sky = o.get<Sky>();
  });
  if (!sky) {
    ADD_FAILURE() << "no turning sky in Level_05";
    return false;
  }
  // A copy of the number, not a reference, because sky->rotation itself changes during the wait.
  const float before = sky->rotation;
  run.play("wait 3\n");
  return sky->rotation != before;
}

// Pairs a test name with a probe that plays its own scene and returns true if the effect moved or
// flashed.
struct MotionCase {
  const char* name;
  bool (*moves)(GameRun&);
};

constexpr MotionCase kMotions[] = {
    {"CameraShake", shakeMoves},
    {"Flash", flashes},
    {"SkyDrift", skyDrifts},
};

class ReducedMotion : public ::testing::TestWithParam<std::tuple<MotionCase, bool>> {};

// The three probes run with the flag off and on, six cases in all. The expected answer is the
// opposite of the flag, so an effect that never moves fails the full case and one that ignores the
// flag fails the reduced case.
TEST_P(ReducedMotion, HoldsStillOnlyWhenAskedFor) {
  const auto& [motion, reduced] = GetParam();
  GameRun run(argsFor(reduced));
  EXPECT_EQ(motion.moves(run), !reduced);
}

INSTANTIATE_TEST_SUITE_P(Effects, ReducedMotion,
                         ::testing::Combine(::testing::ValuesIn(kMotions), ::testing::Bool()),
                         [](const auto& info) {
                           // Joins the probe's name and the variant, for example
                           // CameraShakeReduced or FlashFull, which keeps the six test names
                           // distinct.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Reduced" : "Full");
                         });

// A match against the computer, with a print of the clock's scale and the board between the
// marks: the same lines at the same frames, whatever the motion.
constexpr const char* kMatch = R"(call GameSettings GameMode_CPU
load Level_03
frames 1
wait 3
print scene
tap 2 2
frames 10
print scene
wait 2.5
print board
tap 1 1
frames 30
print scene
wait 2.5
print board
tap 3 3
wait 2.5
print board
tap 1 3
wait 2.5
print board
tap 3 1
wait 6
print scene
)";

// Plays kMatch through the program's entry point and returns its standard output. Each call has
// its own preferences folder, so nothing saved by the first run reaches the second, and the shared
// seed 11 keeps chance out of the comparison.
std::string playedLog(bool reduced) {
  const TempFolder folder("motion-match");
  std::vector<std::string> args{"--headless",
                                "--script",
                                "-",
                                "--seed",
                                "11",
                                "--quality",
                                "2",
                                "--probe-url",
                                "",
                                "--prefs",
                                (folder / "prefs.json").string()};
  if (reduced) args.push_back("--reduced-motion");
  std::istringstream in(kMatch);
  std::ostringstream out, err;
  EXPECT_EQ(runBlocktoe(args, in, out, err), 0) << err.str();
  return out.str();
}

// A newline at the end of the text adds no empty last line, so back() is the last line the run
// printed.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ReducedMotionMatch, LogsTheSameLinesAtTheSameMoments) {
  const auto full = linesOf(playedLog(false)), reduced = linesOf(playedLog(true));
  // The match went all the way to its winner screen, with slow motion on the way.
  ASSERT_FALSE(full.empty());
  // This check and the next look only at the full run. They make sure the equality below compares
  // two finished matches and not two logs that stopped early in the same way.
  EXPECT_NE(full.back().find("\"name\":\"Lv3_Winner\""), std::string::npos) << full.back();
  // Looks for at least one scene print whose time scale does not begin with 1, such as 0.5.
  // Without one, the match would never have shown that slow motion keeps its timing.
  EXPECT_NE(std::find_if(full.begin(), full.end(),
                         [](const std::string& l) {
                           return l.find("\"timeScale\":1") == std::string::npos &&
                                  l.starts_with("# scene");
                         }),
            full.end());
  EXPECT_EQ(reduced, full);
}

// A backend that says what the system asks for.
class AskingPlatform : public HeadlessPlatform {
 public:
  explicit AskingPlatform(bool wantsLess) : HeadlessPlatform({540, 960}, 60), wants_(wantsLess) {}
  bool prefersReducedMotion() const override { return wants_; }

 private:
  bool wants_;
};

// An empty saved means that no preferences file is written, which differs from a saved 0, the
// player's choice of full motion.
struct StartCase {
  const char* name;
  std::optional<int> saved;
  bool systemAsks;
  bool option;
  bool reduced;
};

// The rows fix the order of precedence: the option beats the saved value, and the saved value
// beats the system. With 0 saved and the system asking, the result is full motion; adding the
// option turns it to reduced.
constexpr StartCase kStarts[] = {
    {"FirstRunFollowsTheSystem", {}, true, false, true},
    {"FirstRunWithoutAskingMoves", {}, false, false, false},
    {"SavedOffBeatsTheSystem", 0, true, false, false},
    {"SavedOnHolds", 1, false, false, true},
    {"OptionBeatsSavedOff", 0, false, true, true},
};

class ReducedMotionStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(ReducedMotionStart, TakesTheSavedChoiceElseTheSystemsAndTheOptionOverAll) {
  const StartCase& c = GetParam();
  const TempFolder folder("motion-start");
  const std::string file = (folder / "prefs.json").string();
  // Tests whether a value is present, not whether it is nonzero, so a saved 0 is written too. The
  // temporary stream closes at the end of the statement, so the file is complete before Runtime
  // starts.
  if (c.saved) {
    std::ofstream(file)
        << R"({"format":"blocktoe-prefs","version":1,"values":{"ReducedMotion":{"int":)" << *c.saved
        << "}}}\n";
  }
  std::vector<std::string> args{"--headless", "--probe-url", "", "--prefs", file};
  if (c.option) args.push_back("--reduced-motion");
  std::ostringstream out, err;
  // The runtime takes over the platform object. The two streams are declared before it and so
  // outlive it.
  Runtime runtime(optionsFor(args), std::make_unique<AskingPlatform>(c.systemAsks), out, err);
  EXPECT_EQ(runtime.engine().motion().reduced, c.reduced);
  // The system's wish is not a choice of the player's: nothing is saved for it.
  EXPECT_EQ(runtime.engine().prefs().has(keys::kReducedMotion), c.saved.has_value());
  EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Starts, ReducedMotionStart, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks the label up again on each call, so no pointer to it is held across a click.
std::string motionLabel(GameRun& run) { return run.find("MotionButton/Label").get<Text>()->text; }

TEST(ReducedMotionSwitch, FlipsTheSettingSavesItAndSaysIt) {
  GameRun run;
  run.play("load SettingsMenu\nwait 1\n");
  EXPECT_FALSE(run.engine().motion().reduced);
  EXPECT_EQ(motionLabel(run), "FULL");
  run.play("click MotionButton\n");
  EXPECT_TRUE(run.engine().motion().reduced);
  EXPECT_EQ(run.engine().prefs().getInt(keys::kReducedMotion, -1), 1);
  EXPECT_EQ(motionLabel(run), "REDUCED");
  run.play("click MotionButton\n");
  EXPECT_FALSE(run.engine().motion().reduced);
  // Switching back must store 0 and not drop the key, which would give -1 here. The stored 0 is
  // what lets the player's choice win over the system at the next start.
  EXPECT_EQ(run.engine().prefs().getInt(keys::kReducedMotion, -1), 0);
  EXPECT_EQ(motionLabel(run), "FULL");
}

// No click happens here: the label must come from the motion state in force, not from a fixed
// starting text.
TEST(ReducedMotionSwitch, ShowsTheStateTheRunStartedWith) {
  GameRun run({"--reduced-motion"});
  run.play("load SettingsMenu\nwait 1\n");
  EXPECT_EQ(motionLabel(run), "REDUCED");
}

TEST(ReducedMotionSwitch, TheKeyboardReachesAndPressesIt) {
  GameRun run;
  run.play("load SettingsMenu\nwait 1\nkey Tab\n");
  const Object* motion = &run.find("MotionButton");
  // Stops after 20 more Tabs, so a button that cannot be reached ends in a failed assertion and
  // not an endless loop. The assertion comes before Enter, which would otherwise press whatever
  // has the focus.
  for (int k = 0; k < 20 && run.engine().focus().focused() != motion; ++k) run.play("key Tab\n");
  ASSERT_EQ(run.engine().focus().focused(), motion);
  run.play("key Enter\n");
  EXPECT_TRUE(run.engine().motion().reduced);
}

}  // namespace
}  // namespace bt::test
