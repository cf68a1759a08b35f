// Script lines are read with a bound, so a file without newlines cannot fill the memory, and an
// error that names what it found stays short enough to read.
#include "app/script_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

// Bytes for ever, as /dev/zero gives them.
class EndlessBytes : public std::streambuf {
 public:
  explicit EndlessBytes(char byte) { block_.assign(4096, byte); }

 protected:
  // The get area is set back to the same block each time it runs dry, so end of file is never
  // reported and memory use stays at one block. to_int_type keeps a byte such as 0xFF from being
  // taken for the end marker.
  int_type underflow() override {
    setg(block_.data(), block_.data(), block_.data() + block_.size());
    return traits_type::to_int_type(block_[0]);
  }

 private:
  std::string block_;
};

std::vector<std::pair<ScriptLine, std::string>> readAll(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::pair<ScriptLine, std::string>> lines;
  std::string line;
  // kEnd stops the loop before anything is stored, so an empty text gives an empty list.
  for (ScriptLine read; (read = readScriptLine(in, line)) != ScriptLine::kEnd;) {
    lines.emplace_back(read, line);
    // The refused line is kept as the last entry and the rest of the stream stays unread, which is
    // why "frames 2" is missing from the "one byte more" case.
    if (read == ScriptLine::kTooLong) break;
  }
  return lines;
}

TEST(ScriptLines, LinesAreReadWholeUpToTheirCapAndRefusedPastIt) {
  const std::string longest(kMostScriptLineBytes, 'x');
  using L = ScriptLine;
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<ScriptLine, std::string>> lines;
  };
  const std::vector<Case> cases = {
      {"lines",
       "frames 1\n\nprint scene\n",
       {{L::kLine, "frames 1"}, {L::kLine, ""}, {L::kLine, "print scene"}}},
      {"no last newline", "frames 1\nwait 2", {{L::kLine, "frames 1"}, {L::kLine, "wait 2"}}},
      {"nothing", "", {}},
      {"the longest line", longest + "\nframes 1\n", {{L::kLine, longest}, {L::kLine, "frames 1"}}},
      {"the longest line last", longest, {{L::kLine, longest}}},
      {"one byte more",
       "frames 1\n" + longest + "y\nframes 2\n",
       {{L::kLine, "frames 1"}, {L::kTooLong, longest}}},
  };
  for (const auto& c : cases) EXPECT_EQ(readAll(c.text), c.lines) << c.name;
}

TEST(ScriptLines, AScriptWithoutNewlinesEndsTheRunAtTheCap) {
  for (const char byte : {'\0', '1', '#'}) {
    // Traced as a number, since a zero byte would not show as a character.
    SCOPED_TRACE(int(byte));
    EndlessBytes bytes(byte);
    std::istream in(&bytes);
    std::ostringstream out, err;
    const test::TempFolder folder("script-lines");
    const int status = runBlocktoe({"--headless", "--probe-url", "", "--prefs",
                                    (folder / "prefs.json").string(), "--script", "-"},
                                   in, out, err);
    EXPECT_EQ(status, 2);
    // The cap is written out in figures, so this text has to change along with the limit the
    // message names.
    EXPECT_EQ(err.str(), "blocktoe: script line 1: longer than 4096 bytes\n");
  }
}

TEST(ScriptLines, AnErrorIsCutToAReadableLengthAtACharacterBoundary) {
  EXPECT_EQ(readableCut("short"), "short");
  const std::string exact(kMostMessageBytes, 'm');
  EXPECT_EQ(readableCut(exact), exact);
  // The dots come on top of the cap: kMostMessageBytes + 1 bytes go in and kMostMessageBytes + 3
  // come out.
  EXPECT_EQ(readableCut(exact + "m"), exact + "...");
  // A two-byte character straddling the cut goes whole.
  const std::string straddling = std::string(kMostMessageBytes - 1, 'm') + "\xc3\xa9" + "tail";
  EXPECT_EQ(readableCut(straddling), std::string(kMostMessageBytes - 1, 'm') + "...");

  // This line has 6 + 3000 = 3006 bytes, under the 4096 cap, so it is read whole and only the
  // error about it is cut.
  std::istringstream in("click " + std::string(3000, 'N') + "\n");
  std::ostringstream out, err;
  const test::TempFolder folder("script-lines");
  EXPECT_EQ(runBlocktoe({"--headless", "--probe-url", "", "--prefs",
                         (folder / "prefs.json").string(), "--script", "-"},
                        in, out, err),
            2);
  const std::string line = err.str();
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(line.rfind("blocktoe: script line 1: click: no object 'NNN", 0), 0u) << line;
  // The 4 is for the three dots and the newline.
  EXPECT_LE(line.size(), std::string("blocktoe: script line 1: ").size() + kMostMessageBytes + 4);
  EXPECT_TRUE(line.ends_with("...\n")) << line;
}

}  // namespace
}  // namespace bt
