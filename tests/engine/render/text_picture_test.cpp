// The main menu's title in a real window on the off-screen video driver, at two window sizes: the
// letters are drawn, and their edges are sharp at both, as a distance-field text should be and a
// stretched picture of text is not.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace bt {
namespace {

struct Shot {
  int status = -1;
  std::string err;
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

// Quality 1 has no post-processing, so the title keeps its own colour on the page's.
Shot shootMenu(const test::TempFolder& dir, int width, int height) {
  const std::string png = (dir / "menu.png").string(), err = (dir / "stderr.txt").string();
  std::ostringstream command;
  command << "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
          << "XDG_CACHE_HOME='" << (dir / "cache").string() << "' '" << BLOCKTOE_BINARY
          << "' --window --probe-url '' --prefs '" << (dir / "prefs.json").string() << "' --size "
          << width << "x" << height << " --quality 1 --scene Menu --frames 200 --screenshot '"
          << png << "' >/dev/null 2>'" << err << "'";
  Shot shot;
  const int raw = std::system(command.str().c_str());
  shot.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(err);
  shot.err.assign(std::istreambuf_iterator<char>(in), {});
  int channels = 0;
  if (unsigned char* data = stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 4)) {
    shot.rgba.assign(data, data + std::size_t(shot.width) * std::size_t(shot.height) * 4);
    stbi_image_free(data);
  }
  return shot;
}

// Across the middle of the title's capitals, row by row: how far each pixel's red (which
// separates the yellow title from the dark blue page best) has gone from page to letter.
struct EdgeProfile {
  long solid = 0;         // pixels fully letter
  long crossings = 0;     // page-to-letter or letter-to-page steps
  long intermediate = 0;  // pixels partly letter
};

EdgeProfile titleProfile(const Shot& s) {
  constexpr float kPageRed = 0.13f * 255, kTitleRed = 255;
  const float scale = float(s.width) / 1080;
  const int cx = s.width / 2, cy = int(float(s.height) * 0.5f - 540 * scale);
  const int halfWidth = int(500 * scale), halfHeight = int(25 * scale);
  EdgeProfile p;
  for (int y = cy - halfHeight; y <= cy + halfHeight; ++y) {
    float before = 0;
    for (int x = cx - halfWidth; x <= cx + halfWidth; ++x) {
      const float red = s.rgba[(std::size_t(y) * std::size_t(s.width) + std::size_t(x)) * 4];
      const float t = (red - kPageRed) / (kTitleRed - kPageRed);
      if (t >= 0.9f) ++p.solid;
      if (t > 0.1f && t < 0.9f) ++p.intermediate;
      if ((t >= 0.5f) != (before >= 0.5f)) ++p.crossings;
      before = t;
    }
  }
  return p;
}

class TextPicture : public ::testing::TestWithParam<int> {};

TEST_P(TextPicture, TheTitleIsDrawnWithSharpEdges) {
  const int width = GetParam(), height = width * 16 / 9;
  test::TempFolder dir("text-picture");
  const Shot shot = shootMenu(dir, width, height);
  if (shot.status == 1 && shot.err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no off-screen GL ES context on this machine: " << shot.err;
  ASSERT_EQ(shot.status, 0) << shot.err;
  ASSERT_EQ(shot.width, width);
  ASSERT_EQ(shot.height, height);
  const EdgeProfile p = titleProfile(shot);
  const int rows = 2 * int(25 * float(width) / 1080) + 1;
  // "BLOCKTOE": at least two edges a letter on every row, and letters of some weight.
  EXPECT_GE(p.crossings, 16L * rows) << "the title's letters are missing";
  EXPECT_GT(p.solid, long(rows) * long(width) / 8) << "the title's letters are missing";
  // A sharp edge takes about one pixel from page to letter, whatever the size.
  EXPECT_LE(double(p.intermediate) / double(p.crossings), 1.6)
      << p.intermediate << " partial pixels over " << p.crossings << " edges";
}

INSTANTIATE_TEST_SUITE_P(WindowWidths, TextPicture, ::testing::Values(540, 1080),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

}  // namespace
}  // namespace bt
