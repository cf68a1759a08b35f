// The README's table of graphics quality levels and the manual page's range of --quality, read
// from the files at test time and compared with the levels the game offers, so the documents
// cannot keep describing levels the game no longer has.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/settings/quality_words.h"

namespace bt {
namespace {

const std::string kHeader =
    "| `--quality` | level | shadow | anti-aliasing | post-processing | explosions | frame cap | "
    "world pixels |";

// What the player's line says after its colon: "SHADOW: 30%" says "30%".
std::string said(const std::string& line) { return line.substr(line.find(": ") + 2); }

std::vector<std::string> expectedTable() {
  std::vector<std::string> table{kHeader, "|---|---|---|---|---|---|---|---|"};
  for (int k = 0; k < kQualityLevelCount; ++k) {
    const QualityLevel& level = kQualityLevels[k];
    const QualityWords words = qualityWords(level);
    table.push_back("| " + std::to_string(k) + " | " + std::string(level.name) + " | " +
                    said(words.shadow) + " | " + said(words.antiAliasing) + " | " +
                    said(words.postProcessing) + " | " + said(words.explosions) + " | " +
                    said(words.frameRate) + " | " +
                    std::to_string(std::lround(level.render.worldScale * 100)) + "% |");
  }
  return table;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(ReadmeQuality, TheTableListsEveryLevelAsTheGameOffersIt) {
  std::ifstream readme(BLOCKTOE_README);
  ASSERT_TRUE(readme) << BLOCKTOE_README;
  std::vector<std::string> table;
  for (std::string line; std::getline(readme, line);) {
    if (table.empty() && line != kHeader) continue;
    if (!line.starts_with("|")) break;
    table.push_back(line);
  }
  EXPECT_EQ(joined(table), joined(expectedTable()))
      << "the README's table of quality levels should read as above";
}

TEST(ReadmeQuality, TheManualGivesTheRangeTheCommandLineTakes) {
  const auto manual = std::filesystem::path(BLOCKTOE_README).parent_path() / "data/blocktoe.6.in";
  std::ifstream in(manual);
  ASSERT_TRUE(in) << manual;
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("(0 to " + std::to_string(kQualityLevelCount - 1) + ") for this run"),
            std::string::npos);
}

}  // namespace
}  // namespace bt
