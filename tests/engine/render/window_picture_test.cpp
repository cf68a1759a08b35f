// Plays "Level_01" in a real window on the off-screen video driver and checks the screenshot the
// way a player would look at it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/raycast.h"
#include "engine/platform/headless/headless_platform.h"
#include "game/arenas/catalogue.h"
#include "support/temp_folder.h"
#include "support/window_pictures.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// Two-player mode, the board settled after its intro, then player 1 takes the top-left cell and
// the explosion, slow motion and shake die down.
constexpr const char* kScript =
    "call GameSettings GameMode_2P\n"
    "load Level_01\n"
    "wait 3\n"
    "tap 1 1\n"
    "wait 2.5\n";

using test::Picture;
using test::WindowRun;

// The mean colour of the square of `radius` pixels around `at`, from 0 to 1.
std::array<float, 3> meanAround(const Picture& pic, Vec2 at, int radius) {
  std::array<float, 3> sum{};
  int n = 0;
  for (int y = int(at.y) - radius; y <= int(at.y) + radius; ++y)
    for (int x = int(at.x) - radius; x <= int(at.x) + radius; ++x) {
      if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) continue;
      const auto c = pic.at(x, y);
      for (std::size_t k = 0; k < 3; ++k) sum[k] += c[k];
      ++n;
    }
  for (float& v : sum) v /= float(n ? n : 1);
  return sum;
}

WindowRun runWindow(const fs::path& dir, const std::string& size, int quality,
                    const fs::path& png) {
  return test::runInWindow(dir,
                           {"--seed", "7", "--size", size, "--quality", std::to_string(quality),
                            "--screenshot", png.string()},
                           kScript);
}

// Where each block of Level_01 appears on a screen of that size once the intro has settled: the
// same scene and script on the headless runner, projected through its main camera.
std::array<Vec2, 9> cellPixels(Vec2 screen, int quality) {
  Options options;
  options.quality = quality;
  options.probeUrl = "";
  options.seed = 7;
  const test::TempFolder folder("render-cells");
  options.prefs = (folder / "prefs.json").string();
  std::ostringstream out, err;
  Runtime runtime(options, std::make_unique<HeadlessPlatform>(screen, 60), out, err);
  EXPECT_TRUE(runtime.begin("Menu"));
  std::istringstream script(kScript);
  EXPECT_EQ(ScriptRunner(runtime, out, err).run(script), 0) << err.str();
  EngineAccess& e = runtime.access();
  std::array<Vec2, 9> pixels{};
  const Camera* camera = e.mainCamera();
  if (!camera) {
    ADD_FAILURE() << "no main camera in " << e.scene().name();
    return pixels;
  }
  for (int k = 0; k < 9; ++k) {
    const std::string name = "a" + std::to_string(k / 3 + 1) + std::to_string(k % 3 + 1);
    Object* block = e.find(name, true);
    if (!block) continue;
    if (auto p = worldToScreenPoint(*camera, block->transform().worldPosition(), screen))
      pixels[std::size_t(k)] = *p;
  }
  return pixels;
}

// The hue of a material's colour, whatever the light does to its brightness.
bool looksLike(std::array<float, 3> pixel, Color material) {
  const float pl = std::sqrt(pixel[0] * pixel[0] + pixel[1] * pixel[1] + pixel[2] * pixel[2]);
  const float ml =
      std::sqrt(material.r * material.r + material.g * material.g + material.b * material.b);
  if (pl < 0.15f) return false;  // in the dark nothing looks like anything
  const float m[3] = {material.r / ml, material.g / ml, material.b / ml};
  float d = 0;
  for (int c = 0; c < 3; ++c) d += std::pow(pixel[std::size_t(c)] / pl - m[c], 2.0f);
  return std::sqrt(d) < 0.12f;
}

struct Case {
  int quality;
  const char* size;
  int width, height;
};

// What the player sees on the screenshot: a full picture of the window's size, the free blocks in
// their colour and the cross at 1,1.
void expectBoardWithCrossAtTopLeft(const fs::path& png, const Case& c) {
  const auto loaded = Picture::load(png);
  ASSERT_TRUE(loaded) << "unreadable " << png;
  const Picture& pic = *loaded;
  EXPECT_EQ(pic.width, c.width);
  EXPECT_EQ(pic.height, c.height);

  std::size_t differing = 0;
  for (std::size_t k = 4; k < pic.rgba.size(); k += 4)
    if (std::memcmp(&pic.rgba[k], &pic.rgba[0], 3) != 0) ++differing;
  EXPECT_GT(differing, pic.rgba.size() / 4 / 2) << "the picture is nearly one colour";

  const ArenaTheme& theme = arenaRow(1).theme;
  const auto cells = cellPixels({float(c.width), float(c.height)}, c.quality);
  for (int k = 0; k < 9; ++k) {
    const Vec2 at = cells[std::size_t(k)];
    const auto seen = meanAround(pic, at, 2);
    const Color expected = k == 0 ? theme.cross.color : theme.block.color;
    EXPECT_TRUE(looksLike(seen, expected))
        << "cell " << k / 3 + 1 << "," << k % 3 + 1 << " at (" << at.x << ", " << at.y
        << ") shows (" << seen[0] << ", " << seen[1] << ", " << seen[2] << ")"
        << (k == 0 ? ", not the cross" : ", not its block");
  }
}

class WindowPicture : public testing::TestWithParam<Case> {};

TEST_P(WindowPicture, ShowsTheBoardAndTheCrossWherePlayed) {
  const Case c = GetParam();
  const test::TempFolder dir("render");
  const fs::path png = dir / "frame.png";
  const WindowRun run = runWindow(dir.path(), c.size, c.quality, png);
  if (run.noWindowHere())
    GTEST_SKIP() << "no off-screen GL ES context on this machine: " << run.err;
  ASSERT_EQ(run.status, 0) << run.err;
  expectBoardWithCrossAtTopLeft(png, c);
}

// The second start takes its programs from the cache the first one left. A driver that no longer
// takes a kept program (here: it is labelled with a format no driver has) costs a compile, never
// the picture, and the program is kept afresh.
TEST(WindowProgramCache, AProgramTheDriverRefusesIsBuiltAgainAndKeptAfresh) {
  const Case c{2, "540x960", 540, 960};
  const test::TempFolder dir("render-programs");
  const fs::path png = dir / "frame.png", kept = dir / "cache" / "blocktoe" / "shaders";
  const WindowRun first = runWindow(dir.path(), c.size, c.quality, png);
  if (first.noWindowHere())
    GTEST_SKIP() << "no off-screen GL ES context on this machine: " << first.err;
  ASSERT_EQ(first.status, 0) << first.err;
  if (!fs::exists(kept)) GTEST_SKIP() << "this GL driver hands out no program binaries";

  constexpr std::streamoff kFormatAt = 8;
  constexpr char kForeign[4] = {'\xff', '\xff', '\xff', '\x7f'};
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(kept)) {
    std::fstream f(entry.path(), std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(kFormatAt);
    f.write(kForeign, sizeof kForeign);
    ++files;
  }
  ASSERT_GT(files, 0u);

  fs::remove(png);
  const WindowRun second = runWindow(dir.path(), c.size, c.quality, png);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.err, "");
  expectBoardWithCrossAtTopLeft(png, c);
  for (const auto& entry : fs::directory_iterator(kept)) {
    std::ifstream f(entry.path(), std::ios::binary);
    char format[4] = {};
    f.seekg(kFormatAt);
    f.read(format, sizeof format);
    EXPECT_NE(std::memcmp(format, kForeign, sizeof format), 0)
        << entry.path() << " was not kept afresh";
  }
}

INSTANTIATE_TEST_SUITE_P(Quality, WindowPicture,
                         testing::Values(Case{0, "432x768", 432, 768},
                                         Case{2, "540x960", 540, 960}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.quality);
                         });

}  // namespace
}  // namespace bt
