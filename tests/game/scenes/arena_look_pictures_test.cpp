// The arenas in a real window on the simulated clock, looked at the way an art director would: the
// winter field stays snow instead of burning out to paper white, and Ultra shows more than High.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "support/temp_folder.h"
#include "support/window_pictures.h"

namespace bt {
namespace {

namespace fs = std::filesystem;
using test::Picture;

// The board settled after its intro, the top-left cell taken and its burst died down.
std::string script(int arena, const fs::path& png) {
  return "call GameSettings GameMode_2P\nload Level_0" + std::to_string(arena) +
         "\nwait 3\ntap 1 1\nwait 2.5\nscreenshot " + png.string() + "\n";
}

float luma(const std::array<float, 3>& c) { return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2]; }

// The lower third of the picture: the ground before the board.
struct LowerThird {
  float burntOut = 0;  // share of pixels white in every channel
  float brightness = 0;
  float grain = 0;  // mean brightness step from a pixel to its right-hand neighbour
};

LowerThird lowerThird(const Picture& pic) {
  LowerThird l;
  std::size_t n = 0, burnt = 0;
  double sum = 0, steps = 0;
  for (int y = pic.height * 2 / 3; y < pic.height; ++y)
    for (int x = 0; x + 1 < pic.width; ++x) {
      const auto c = pic.at(x, y);
      if (c[0] >= 0.98f && c[1] >= 0.98f && c[2] >= 0.98f) ++burnt;
      sum += luma(c);
      steps += std::abs(luma(pic.at(x + 1, y)) - luma(c));
      ++n;
    }
  l.burntOut = float(burnt) / float(n);
  l.brightness = float(sum / double(n));
  l.grain = float(steps / double(n));
  return l;
}

class ArenaLookPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new test::TempFolder("arena-look"); }
  static void TearDownTestSuite() {
    delete folder_;
    shots_.clear();
  }
  // Arena `arena` at quality `quality`, taken once for the whole suite.
  static const Picture* shot(int arena, int quality) {
    const std::string name = "arena" + std::to_string(arena) + "-q" + std::to_string(quality);
    if (auto found = shots_.find(name); found != shots_.end()) return &found->second;
    const fs::path dir = *folder_ / name, png = dir / "shot.png";
    fs::create_directories(dir);
    const test::WindowRun run = test::runInWindow(
        dir,
        {"--fps", "60", "--seed", "7", "--quality", std::to_string(quality), "--size", "540x960"},
        script(arena, png));
    if (run.noWindowHere()) return nullptr;
    EXPECT_EQ(run.status, 0) << run.err;
    auto pic = Picture::load(png);
    EXPECT_TRUE(pic) << "no picture of " << name;
    return &shots_.emplace(name, pic ? *pic : Picture{}).first->second;
  }

  static inline test::TempFolder* folder_ = nullptr;
  static inline std::map<std::string, Picture> shots_;
};

// Plain snow under the winter sun burnt out to white over seven tenths of the lower third, and was
// as flat as paper there (a grain of 0.0016). The field now burns out on about a tenth, the
// brightest drifts, still reads as snow (brightness about 0.76) and shows its grain (0.008 at
// Medium, 0.016 with Ultra's sparkle).
TEST_F(ArenaLookPictures, TheWinterSnowIsWhiteButNotBurntOut) {
  for (int quality : {2, 4}) {
    SCOPED_TRACE("quality " + std::to_string(quality));
    const Picture* pic = shot(4, quality);
    if (!pic) GTEST_SKIP() << "no off-screen GL ES context here";
    ASSERT_GT(pic->width, 0);
    const LowerThird l = lowerThird(*pic);
    EXPECT_LT(l.burntOut, 0.2f) << "burnt out to white";
    EXPECT_GT(l.brightness, 0.65f) << "too grey for snow";
    EXPECT_GT(l.grain, 0.005f) << "the snow is flat";
  }
}

// With only more multisampling Ultra differed from High on 0.4 % of the pixels, by 0.0008 on
// average: nobody could tell. Its surfaces' relief and glints now change about a fifth of them.
TEST_F(ArenaLookPictures, UltraLooksFinerThanHigh) {
  const Picture* high = shot(1, 3);
  const Picture* ultra = shot(1, 4);
  if (!high || !ultra) GTEST_SKIP() << "no off-screen GL ES context here";
  ASSERT_EQ(high->rgba.size(), ultra->rgba.size());
  ASSERT_FALSE(high->rgba.empty());
  std::size_t changed = 0;
  double difference = 0;
  for (int y = 0; y < high->height; ++y)
    for (int x = 0; x < high->width; ++x) {
      const auto a = high->at(x, y), b = ultra->at(x, y);
      const float d = (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / 3;
      difference += d;
      if (d > 0.05f) ++changed;
    }
  const double pixels = double(high->width) * double(high->height);
  EXPECT_GT(double(changed) / pixels, 0.1) << changed << " pixels differ visibly";
  EXPECT_GT(difference / pixels, 0.01) << "mean difference " << difference / pixels;
}

}  // namespace
}  // namespace bt
