// A two-player match on "Level_01" in a real window on the simulated clock, looked at the way a
// player sees it: the burst of a placed cross, the sparkle of the winning row and the camera's
// last frame before the winner screen.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/physics/raycast.h"
#include "engine/platform/headless/headless_platform.h"
#include "game/arenas/catalogue.h"
#include "support/temp_folder.h"
#include "support/window_pictures.h"

namespace bt {
namespace {

namespace fs = std::filesystem;
using test::Picture;

// The cross on 2,2 explodes; then the circle and the cross take turns until the cross completes
// row 2. The winner screen opens 4.6 s of game time after the last mark, about 5.5 real seconds
// with the slow motion.
constexpr const char* kOpening =
    "call GameSettings GameMode_2P\n"
    "load Level_01\n"
    "wait 3\n";

std::string script(const fs::path& dir) {
  auto shot = [&](const char* name) { return "screenshot " + (dir / name).string() + "\n"; };
  // The tap is at the frame before burst2; 12 frames after it a fifth of a real second has gone.
  return std::string(kOpening) + shot("before.png") + "tap 2 2\n" + shot("burst2.png") +
         "frames 3\n" + shot("burst5.png") + "frames 7\n" + shot("burst12.png") +
         "wait 2.38\ntap 1 1\ntap 2 1\ntap 1 2\ntap 2 3\n" + "wait 2.5\n" + shot("sparkle.png") +
         "wait 2.9\n" + shot("last.png");
}

// Where the cells of Level_01 stand on the screen once the intro has settled: the same opening
// on the headless runner, projected through its main camera.
std::array<Vec2, 9> cellPixels() {
  Options options;
  options.probeUrl = "";
  options.seed = 7;
  options.quality = 2;
  const test::TempFolder folder("effect-cells");
  options.prefs = (folder / "prefs.json").string();
  std::ostringstream out, err;
  Runtime runtime(options, std::make_unique<HeadlessPlatform>(Vec2{540, 960}, 60), out, err);
  EXPECT_TRUE(runtime.begin("Menu"));
  std::istringstream opening(kOpening);
  EXPECT_EQ(ScriptRunner(runtime, out, err).run(opening), 0) << err.str();
  std::array<Vec2, 9> pixels{};
  EngineAccess& e = runtime.access();
  for (int k = 0; k < 9; ++k) {
    const std::string name = "a" + std::to_string(k / 3 + 1) + std::to_string(k % 3 + 1);
    if (auto p = worldToScreenPoint(
            *e.mainCamera(), e.find(name, true)->transform().worldPosition(), e.screenSize()))
      pixels[std::size_t(k)] = *p;
  }
  return pixels;
}

bool differs(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  for (std::size_t c = 0; c < 3; ++c)
    if (std::abs(a[c] - b[c]) > 0.15f) return true;
  return false;
}

// A pixel that no pixel near the same place had before: the camera's shake only moves what was
// there a few pixels, an effect brings what was not.
bool novel(const Picture& before, int x, int y, const std::array<float, 3>& now) {
  constexpr int kNear = 4;
  for (int dy = -kNear; dy <= kNear; ++dy)
    for (int dx = -kNear; dx <= kNear; ++dx) {
      const int bx = x + dx, by = y + dy;
      if (bx >= 0 && by >= 0 && bx < before.width && by < before.height &&
          !differs(before.at(bx, by), now))
        return false;
    }
  return true;
}

struct Change {
  std::size_t pixels = 0;   // novel ones
  std::size_t outside = 0;  // novel ones beyond the square of the tapped cell's block
  std::size_t colours = 0;  // of the novel pixels, in bins of a sixteenth of each channel
};

Change changeBetween(const Picture& before, const Picture& after, Vec2 cell, float halfBlock) {
  Change change;
  std::set<int> bins;
  for (int y = 0; y < after.height; ++y)
    for (int x = 0; x < after.width; ++x) {
      const auto now = after.at(x, y);
      if (!novel(before, x, y, now)) continue;
      ++change.pixels;
      if (std::abs(float(x) - cell.x) > halfBlock || std::abs(float(y) - cell.y) > halfBlock)
        ++change.outside;
      bins.insert(int(now[0] * 15.99f) * 256 + int(now[1] * 15.99f) * 16 + int(now[2] * 15.99f));
    }
  change.colours = bins.size();
  return change;
}

// Near-white warm light: the sparkle's head and trail, not a lit block.
bool glitters(const std::array<float, 3>& p) { return p[0] > 0.97f && p[1] > 0.9f && p[2] > 0.6f; }

std::size_t glitterInBand(const Picture& pic, float top, float bottom, float left, float right) {
  std::size_t n = 0;
  for (int y = std::max(0, int(top)); y < std::min(pic.height, int(bottom)); ++y)
    for (int x = std::max(0, int(left)); x < std::min(pic.width, int(right)); ++x)
      if (glitters(pic.at(x, y))) ++n;
  return n;
}

// The hue of a material's colour, whatever the light does to its brightness.
bool looksLike(std::array<float, 3> pixel, Color material) {
  const float pl = std::sqrt(pixel[0] * pixel[0] + pixel[1] * pixel[1] + pixel[2] * pixel[2]);
  const float ml =
      std::sqrt(material.r * material.r + material.g * material.g + material.b * material.b);
  if (pl < 0.15f) return false;
  float d = 0;
  for (std::size_t c = 0; c < 3; ++c) {
    const float m[3] = {material.r, material.g, material.b};
    d += std::pow(pixel[c] / pl - m[c] / ml, 2.0f);
  }
  return std::sqrt(d) < 0.12f;
}

class EffectPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test::TempFolder("effect-pictures");
    run_ = new test::WindowRun(test::runInWindow(
        folder_->path(), {"--fps", "60", "--seed", "7", "--quality", "2", "--size", "540x960"},
        script(folder_->path())));
    cells_ = cellPixels();
  }
  static void TearDownTestSuite() {
    delete run_;
    delete folder_;
  }
  void SetUp() override {
    if (run_->noWindowHere()) GTEST_SKIP() << "no off-screen GL ES context here: " << run_->err;
    ASSERT_EQ(run_->status, 0) << run_->err;
  }
  static Picture picture(const char* name) {
    auto pic = Picture::load(*folder_ / name);
    EXPECT_TRUE(pic) << name;
    return pic ? *pic : Picture{};
  }
  // Screen pixels between the middles of two neighbouring cells: two world units.
  static float pixelsPerUnit() { return std::abs(cells_[5].x - cells_[3].x) / 4; }

  static inline test::TempFolder* folder_ = nullptr;
  static inline test::WindowRun* run_ = nullptr;
  static inline std::array<Vec2, 9> cells_{};
};

// The flash alone was a disc of 1.6 units across in one colour; the burst is sparks, debris,
// glow and smoke, well beyond it, in its first frames. Without any effect the mark that opens
// its cell and the first shake already bring up to 2.4 discs of new pixels beyond the cell and
// some 280 colours. The colour count leaves room for another compiler's rounding (clang and
// libc++ give a few colours fewer than g++).
TEST_F(EffectPictures, TheBurstOfAMarkSpreadsBeyondAFlashDiscInManyColours) {
  const Picture before = picture("before.png");
  const float unit = pixelsPerUnit();
  ASSERT_GT(unit, 10);
  const float disc = 3.14159f * (0.8f * unit) * (0.8f * unit);
  for (const char* frame : {"burst2.png", "burst5.png"}) {
    SCOPED_TRACE(frame);
    const Change c = changeBetween(before, picture(frame), cells_[4], 0.9f * unit);
    EXPECT_GT(float(c.pixels), 2.5f * disc) << "the burst covers " << c.pixels << " pixels";
    EXPECT_GT(float(c.outside), 3 * disc) << "beyond its cell the burst covers " << c.outside;
    EXPECT_GE(c.colours, 320u) << "the burst shows " << c.colours << " colours";
  }
}

// However slow the slow motion, the player sees the new mark a fifth of a second after the tap:
// the burst frames it and does not hide it. Its middle, where the arms cross, is mostly the
// cross's own colour.
TEST_F(EffectPictures, TheNewMarkShowsThroughItsBurstWithinAFifthOfASecond) {
  const Picture pic = picture("burst12.png");
  const float unit = pixelsPerUnit();
  const Color cross = arenaRow(1).theme.cross.color;
  const Vec2 c = cells_[4];
  const int half = int(0.3f * unit);
  int seen = 0, all = 0;
  for (int y = int(c.y) - half; y <= int(c.y) + half; ++y)
    for (int x = int(c.x) - half; x <= int(c.x) + half; ++x, ++all)
      if (looksLike(pic.at(x, y), cross)) ++seen;
  EXPECT_GT(seen, all / 2) << seen << " of " << all
                           << " pixels at the mark's middle show the cross";
}

TEST_F(EffectPictures, TheWinningRowSparkles) {
  const Picture before = picture("before.png"), sparkle = picture("sparkle.png");
  const float unit = pixelsPerUnit();
  // Row 2, from the left edge of cell 2,1 to the right edge of 2,3; the rows above and below.
  const float left = cells_[3].x - unit, right = cells_[5].x + unit;
  const float rowY = cells_[4].y;
  const std::size_t onRow = glitterInBand(sparkle, rowY - unit, rowY + unit, left, right);
  const std::size_t rowBefore = glitterInBand(before, rowY - unit, rowY + unit, left, right);
  EXPECT_GT(onRow, rowBefore + 150)
      << onRow << " glittering pixels on the row, " << rowBefore << " before the match";
  const float rowAbove = cells_[1].y - 0.5f * unit;
  const std::size_t above = glitterInBand(sparkle, rowAbove - unit, rowAbove, left, right);
  EXPECT_GT(onRow, 2 * above) << "the sparkle strays from its row";
}

// In its last frames the camera has pushed in towards the board and stands before it: blocks
// and marks fill most of the view, not the grass, a tree or the inside of a block.
TEST_F(EffectPictures, TheCamerasLastFrameIsFullOfTheBoard) {
  const Picture last = picture("last.png");
  const ArenaTheme& theme = arenaRow(1).theme;
  std::size_t board = 0;
  for (int y = 0; y < last.height; ++y)
    for (int x = 0; x < last.width; ++x) {
      const auto p = last.at(x, y);
      if (looksLike(p, theme.block.color) || looksLike(p, theme.cross.color) ||
          looksLike(p, theme.circle.color))
        ++board;
    }
  const float share = float(board) / float(last.width * last.height);
  EXPECT_GT(share, 0.25f) << "the board fills " << share * 100 << " % of the last frame";
}

}  // namespace
}  // namespace bt
