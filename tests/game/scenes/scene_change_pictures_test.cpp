// Every frame shown through the scene changes of a player's way into a match, in a real window
// on the simulated clock: the menu to the chooser, the chooser to its loading screen, and that
// to the arena. None of them is black: a change cross-fades from the last frame of the scene it
// leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/temp_folder.h"
#include "support/window_pictures.h"

namespace bt {
namespace {

namespace fs = std::filesystem;
using test::Picture;

struct Stretch {
  const char* name;
  const char* before;  // the script up to the press that changes the scene
  int frames;          // pictures taken, one a frame, from the press on
};

constexpr Stretch kStretches[] = {
    {"menu-to-chooser", "wait 3\nclick VsCpuButton\n", 45},
    {"chooser-to-loading", "wait 1.5\nclick PlayButton\n", 20},
    {"loading-to-arena", "", 150},
};

// Dark enough to read as black on any of the game's screens: its darkest sky is a deep navy.
bool black(const std::array<float, 3>& p) { return p[0] < 0.04f && p[1] < 0.04f && p[2] < 0.06f; }

TEST(SceneChangePictures, NoFrameOfAChangeOfSceneIsBlack) {
  const test::TempFolder folder("scene-change-pictures");
  std::string script = "call GameSettings GameMode_CPU\n";
  for (const Stretch& s : kStretches) {
    script += s.before;
    for (int k = 0; k < s.frames; ++k)
      script += "frames 1\nscreenshot " +
                (folder / (std::string(s.name) + "-" + std::to_string(k) + ".png")).string() + "\n";
  }
  const test::WindowRun run = test::runInWindow(
      folder.path(), {"--fps", "60", "--seed", "7", "--quality", "2", "--size", "270x480"}, script);
  if (run.noWindowHere()) GTEST_SKIP() << "no off-screen GL ES context here: " << run.err;
  ASSERT_EQ(run.status, 0) << run.err;
  for (const Stretch& s : kStretches)
    for (int k = 0; k < s.frames; ++k) {
      const std::string name = std::string(s.name) + "-" + std::to_string(k) + ".png";
      const auto pic = Picture::load(folder / name);
      ASSERT_TRUE(pic) << name;
      std::size_t dark = 0;
      for (int y = 0; y < pic->height; ++y)
        for (int x = 0; x < pic->width; ++x)
          if (black(pic->at(x, y))) ++dark;
      const std::size_t all = std::size_t(pic->width) * std::size_t(pic->height);
      EXPECT_LT(dark, all / 5) << name << " is " << (100 * dark / all) << " % black";
    }
}

// The settings' own parts drop in only from 0.4 s on. Before that, once the menu has faded out,
// the screen showed its plain colour alone: every frame from the press on must show more of the
// settings than that.
TEST(SceneChangePictures, TheSettingsShowMoreThanTheirPlainColourFromTheFirstFrame) {
  constexpr int kFrames = 36;  // to 0.6 s, when the box has landed
  const test::TempFolder folder("settings-entry-pictures");
  std::string script = "wait 3\nclick SettingsButton\n";
  for (int k = 0; k < kFrames; ++k)
    script += "frames 1\nscreenshot " + (folder / (std::to_string(k) + ".png")).string() + "\n";
  const test::WindowRun run = test::runInWindow(
      folder.path(), {"--fps", "60", "--seed", "7", "--quality", "2", "--size", "270x480"}, script);
  if (run.noWindowHere()) GTEST_SKIP() << "no off-screen GL ES context here: " << run.err;
  ASSERT_EQ(run.status, 0) << run.err;
  for (int k = 0; k < kFrames; ++k) {
    const auto pic = Picture::load(folder / (std::to_string(k) + ".png"));
    ASSERT_TRUE(pic) << k;
    // The bottom left corner holds nothing but the screen's colour.
    const std::array<float, 3> plain = pic->at(0, pic->height - 1);
    std::size_t other = 0;
    for (int y = 0; y < pic->height; ++y)
      for (int x = 0; x < pic->width; ++x) {
        const std::array<float, 3> p = pic->at(x, y);
        float most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(p[c] - plain[c]));
        if (most > 0.025f) ++other;
      }
    const std::size_t all = std::size_t(pic->width) * std::size_t(pic->height);
    EXPECT_GT(other, all / 4) << "frame " << k << " after the press shows " << (100 * other / all)
                              << " % besides the plain colour";
  }
}

}  // namespace
}  // namespace bt
