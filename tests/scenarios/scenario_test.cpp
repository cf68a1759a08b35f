// Scripted play through the program's own entry point: whole matches compared line by line with
// their expected logs, and the command-line contract that outside drivers rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/arenas/arena_count.h"
#include "game/settings/quality_levels.h"
#include "support/case_names.h"
#include "support/program_run.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// A file that cannot be read fails the test through EXPECT, since ASSERT cannot be used in a
// function that returns a value. The caller then carries on with an empty text.
std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot read " << file;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The search goes on after the text just put in, so a replacement that itself contains `from` is
// not replaced again. `from` must not be empty: an empty one matches at every position and the
// loop would never end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

using test::Program;
using test::RunResult;

// A folder, to which the tests join file names. AMissingOrFolderScript also passes it as it
// stands, as a script that is no file.
const fs::path kScenarios = BLOCKTOE_SCENARIOS;

// Quality and seed are fixed, because the output is compared with a log kept on disk.
TEST(Scenario, TwoPlayerMatchToTheWinnerScreen) {
  Program program;
  const RunResult r = program.play(readFile(kScenarios / "two_player_match.txt"),
                                   {"--quality", "0", "--seed", "1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The whole output is compared, so a line added, missing or out of order fails as surely as a
  // wrong one.
  EXPECT_EQ(r.out, readFile(kScenarios / "two_player_match.log"));
}

// One script and one expected log for all five arenas: "{N}" is the arena, "{SCENE}" and
// "{WINNER}" its two scene positions, and lines marked "[2-5] " only arenas 2 to 5 write.
std::string expectedCpuLog(int arena) {
  std::istringstream lines(readFile(kScenarios / "cpu_match.log"));
  std::string expected;
  constexpr std::string_view kLaterArenas = "[2-5] ";
  // getline takes the newline off and the loop puts one back, so the expected log ends in a
  // newline even if the file's last line has none.
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kLaterArenas)) {
      // Arena 1 leaves a marked line out altogether. The others keep it without its six-character
      // mark.
      if (arena == 1) continue;
      line.erase(0, kLaterArenas.size());
    }
    expected += line + "\n";
  }
  // Each arena has two scenes in a row, the arena first and its winner screen next: arena 1 gives
  // 2 and 3, arena 3 gives 6 and 7. PrintFormats sees the same 6 as the index of Level_03.
  expected = replaceAll(expected, "{SCENE}", std::to_string(2 * arena));
  expected = replaceAll(expected, "{WINNER}", std::to_string(2 * arena + 1));
  return replaceAll(expected, "{N}", std::to_string(arena));
}

// The parameter is the arena's number, counted from 1, which goes into both the script and the
// expected log.
class CpuScenario : public ::testing::TestWithParam<int> {};

TEST_P(CpuScenario, MatchAgainstTheComputer) {
  const int arena = GetParam();
  Program program;
  const std::string script =
      replaceAll(readFile(kScenarios / "cpu_match.txt"), "{N}", std::to_string(arena));
  const RunResult r = program.play(script, {"--quality", "0", "--seed", "1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, expectedCpuLog(arena));
}

// Range leaves its end out, hence the + 1: five arenas give Range(1, 6), which is 1 to 5. The cast
// makes both ends int, the type of the parameter.
INSTANTIATE_TEST_SUITE_P(Arenas, CpuScenario,
                         ::testing::Range(1, static_cast<int>(kArenaCount) + 1), test::arenaName);

// Every way to get the command line or a script wrong: exit status 2 and a message saying what.
struct BadRun {
  // Becomes part of the test's name, so it has to be unique in the table and hold only letters,
  // digits and '_'.
  const char* name;
  std::vector<std::string> args;  // after the defaults; empty script unless given
  const char* script;
  // It is looked for anywhere in the output, so it may stop short. QualityOutOfRange ends at the
  // opening quote because the number after it depends on kQualityLevelCount.
  const char* message;  // part of standard error
};

// Line numbers in the messages count comments and blank lines too: in MissingArgument the tap
// stands third, after a comment and an empty line. The two limits of a simulated day agree at 60
// frames a second: 86400 * 60 = 5184000. FramesJustPastADay asks for one frame more than that,
// while the far larger values check that a huge count is refused in the same way.
const BadRun kBadRuns[] = {
    {"UnknownOption", {"--colour"}, "", "blocktoe: unknown option '--colour'"},
    {"MissingValue", {"--fps"}, "", "--fps needs a value"},
    {"ZeroFps", {"--fps", "0"}, "", "bad value for --fps: '0'"},
    // One past the top level.
    {"QualityOutOfRange",
     {"--quality", std::to_string(kQualityLevelCount)},
     "",
     "bad value for --quality: '"},
    {"NegativeSeed", {"--seed", "-3"}, "", "bad value for --seed: '-3'"},
    {"UnknownLanguage",
     {"--lang", "xx"},
     "",
     "bad value for --lang: 'xx' (expected a language code: en, it, es, fr, de, pt)"},
    {"LanguageWithARegion", {"--lang", "pt-BR"}, "", "bad value for --lang: 'pt-BR'"},
    {"HalfASize", {"--size", "540x"}, "", "bad value for --size: '540x'"},
    {"ThreeSafeInsets", {"--safe-area", "47,0,34"}, "", "bad value for --safe-area: '47,0,34'"},
    {"NegativeSafeInset",
     {"--safe-area", "47,0,-1,0"},
     "",
     "bad value for --safe-area: '47,0,-1,0'"},
    {"HeadlessAndWindow", {"--window"}, "", "--headless and --window exclude each other"},
    {"UnknownScene", {"--scene", "Nowhere"}, "", "no scene named 'Nowhere'"},
    {"UnknownCommand", {}, "frames 1\njump 3\n", "script line 2: unknown command 'jump'"},
    {"MissingArgument", {}, "# a comment\n\ntap 1\n", "script line 3: expected 'tap ROW COLUMN'"},
    {"CellOffTheBoard",
     {},
     "load Level_01\ntap 4 1\n",
     "script line 2: tap needs a row and a column from 1 to 3"},
    {"UnknownKey", {}, "key F1\n", "script line 1: key: no key named 'F1'"},
    {"KeyWithoutAName", {}, "key\n", "script line 1: expected 'key NAME'"},
    {"TapOutsideAnArena", {}, "tap 1 1\n", "script line 1: tap 1 1: no cell a11 in scene Menu"},
    {"NegativeFrames", {}, "frames -1\n", "script line 1: bad number in 'frames N'"},
    {"EndlessWait", {}, "wait inf\n", "script line 1: bad number in 'wait SECONDS'"},
    {"PointNowhere", {}, "point nan 10\n", "script line 1: bad number in 'point X Y'"},
    {"EndlessDrag",
     {},
     "drag 1 1 5 5 inf\n",
     "script line 1: bad number in 'drag X1 Y1 X2 Y2 SECONDS'"},
    {"FramesPastADay",
     {},
     "frames 9223372036854775807\n",
     "script line 1: frames: at most 5184000 frames (a simulated day)"},
    {"FramesJustPastADay",
     {},
     "frames 5184001\n",
     "script line 1: frames: at most 5184000 frames (a simulated day)"},
    {"WaitPastADay",
     {},
     "wait 1e9\n",
     "script line 1: wait: at most 86400 seconds (a simulated day)"},
    {"WaitNearlyForever",
     {},
     "wait 1e38\n",
     "script line 1: wait: at most 86400 seconds (a simulated day)"},
    {"DragPastADay",
     {},
     "drag 1 1 2 2 1e38\n",
     "script line 1: drag: at most 86400 seconds (a simulated day)"},
    {"ClickAbsent",
     {},
     "click NoSuchButton\n",
     "script line 1: click: no object 'NoSuchButton' in scene Menu"},
    {"ClickNoControl",
     {},
     "click GameSettings\n",
     "script line 1: click: 'GameSettings' is not a control"},
    {"UnknownOperation",
     {},
     "call GameSettings Fly\n",
     "script line 1: call: no behaviour of 'GameSettings' has an operation Fly"},
    {"ScreenshotWithoutAWindow",
     {},
     "frames 1\nscreenshot /tmp/blocktoe-never.png\n",
     "script line 2: screenshot: could not write /tmp/blocktoe-never.png (only a window run draws"},
    {"LoadUnknown", {}, "load Level_09\n", "script line 1: load: no scene named 'Level_09'"},
    {"PrintBoardOutsideAnArena",
     {},
     "print board\n",
     "script line 1: print board: scene Menu is not an arena"},
    {"PrintWhat",
     {},
     "print everything\n",
     "script line 1: expected 'print scene|board|prefs|texts|object NAME'"},
    {"PrintObjectWithoutName",
     {},
     "print object\n",
     "script line 1: expected 'print scene|board|prefs|texts|object NAME'"},
    {"PrintSceneOfSomething",
     {},
     "print scene Menu\n",
     "script line 1: expected 'print scene|board|prefs|texts|object NAME'"},
    {"PrintObjectTwoNames",
     {},
     "print object a b\n",
     "script line 1: expected 'print scene|board|prefs|texts|object NAME'"},
    {"PrintAbsentObject",
     {},
     "print object Ghost\n",
     "script line 1: print object: no object 'Ghost' in scene Menu"},
};

class CommandLine : public ::testing::TestWithParam<BadRun> {};

// Standard output is not checked here, since a case such as UnknownCommand has good lines that run
// before the bad one.
TEST_P(CommandLine, BadInputExitsWithStatusTwoAndSaysWhy) {
  const BadRun& b = GetParam();
  Program program;
  // The case's arguments come on top of those play gives by itself. HeadlessAndWindow relies on
  // this: it adds only --window and expects the clash with --headless.
  const RunResult r = program.play(b.script, b.args);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(b.message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Bad, CommandLine, ::testing::ValuesIn(kBadRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The command line is written out in full because the script's path is what is being tested. The
// message has to name that path, and nothing may reach standard output.
TEST(CommandLineFiles, AMissingOrFolderScriptIsAnError) {
  Program program;
  for (const fs::path& script : {fs::path(kScenarios / "no_such_script.txt"), kScenarios}) {
    const RunResult r = program.run({"--headless", "--probe-url", "", "--prefs",
                                     program.prefsFile(), "--script", script.string()});
    EXPECT_EQ(r.status, 2) << script;
    EXPECT_NE(r.err.find(script.string()), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// A script is not checked as a whole before it starts: the first two lines act and print, and the
// run stops at the third. The output is compared exactly, so a second scene line, from the print
// after `bogus`, would fail the test.
TEST(CommandLineFiles, LinesBeforeABadOneHaveRun) {
  Program program;
  const RunResult r =
      program.play("call GameSettings GameMode_2P\nprint scene\nbogus\nprint scene\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out,
            "GameMode Vs 2 Players\n# scene "
            "{\"name\":\"Menu\",\"index\":0,\"timeScale\":1,\"quality\":2}\n");
}

// The cell a22 is printed before and after the tap, first by its path and then by its bare name,
// and only `active` changes, from true to false. The preferences print as {} at both ends, so
// choosing a mode, loading an arena and tapping stored none.
TEST(PrintFormats, SceneObjectAndPrefs) {
  Program program;
  const RunResult r = program.play(
      "print prefs\n"
      "print object GameSettings\n"
      "call GameSettings GameMode_2P\n"
      "load Level_03\n"
      "frames 1\n"
      "print scene\n"
      "print object Board/a22\n"
      "print object textTurn\n"
      "tap 2 2\n"
      "print object a22\n"
      "print prefs\n",
      {"--quality", "0"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream out(r.out);
  std::vector<std::string> prints;
  // Keeps only what the print commands wrote. Log lines such as "GameMode Vs 2 Players" come out
  // on the same stream and are left to the other tests.
  for (std::string line; std::getline(out, line);)
    if (line.starts_with("# ")) prints.push_back(line);
  // The vector stands in parentheses of its own because the preprocessor would otherwise take the
  // commas between its braces as separating macro arguments.
  EXPECT_EQ(
      prints,
      (std::vector<std::string>{
          "# prefs {}",
          R"(# object {"name":"GameSettings","active":true,"local":[0,0,0],"scale":[1,1,1],"text":null,"screen":null})",
          R"(# scene {"name":"Level_03","index":6,"timeScale":1,"quality":0})",
          R"(# object {"name":"a22","active":true,"local":[0,-17.8,0],"scale":[9,9,9],"text":null,"screen":[270,530.20154]})",
          R"(# object {"name":"textTurn","active":true,"local":[0,560,0],"scale":[1,1,1],"text":"Your Turn","screen":[80,165,380,70]})",
          R"(# object {"name":"a22","active":false,"local":[0,-17.8,0],"scale":[9,9,9],"text":null,"screen":[270,530.20154]})",
          "# prefs {}",
      }));
}

// A run asked for with a seed repeats, whatever the seed, 0 included.
TEST(Seeds, EverySeedRepeats) {
  const std::string script =
      "call GameSettings GameMode_CPU\nload Level_01\nframes 200\nprint board\n";
  for (const char* seed : {"0", "1", "123456789"}) {
    // Each run has a Program of its own, and the two get the same script and options.
    Program first, second;
    const RunResult a = first.play(script, {"--quality", "0", "--seed", seed});
    const RunResult b = second.play(script, {"--quality", "0", "--seed", seed});
    EXPECT_EQ(a.status, 0) << a.err;
    // Without this check, two runs that both printed no board could still compare equal and pass.
    EXPECT_NE(a.out.find("\"cells\":"), std::string::npos);
    EXPECT_EQ(a.out, b.out) << "seed " << seed;
  }
}

}  // namespace
}  // namespace bt
