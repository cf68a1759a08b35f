// A scripted window run on the simulated clock: the pictures it takes along the way show the
// same moments on every run, however long the GL takes to draw them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/temp_folder.h"
#include "support/window_pictures.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The menu's buttons slide in over the first second: its frames 3 and 40 differ.
TEST(RecordedWindow, ScreenshotsAlongTheScriptRepeatFrameForFrame) {
  const test::TempFolder dir("recorded");
  std::string pictures[2][2];
  for (auto& run : pictures) {
    const std::string script = "frames 3\nscreenshot " + (dir / "early.png").string() +
                               "\nframes 37\nscreenshot " + (dir / "late.png").string() + "\n";
    const test::WindowRun r =
        test::runInWindow(dir.path(), {"--fps", "60", "--size", "270x480"}, script);
    if (r.noWindowHere()) GTEST_SKIP() << "no off-screen GL ES context here: " << r.err;
    ASSERT_EQ(r.status, 0) << r.err;
    run[0] = bytesOf(dir / "early.png");
    run[1] = bytesOf(dir / "late.png");
    const auto early = test::Picture::load(dir / "early.png");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->width, 270);
    EXPECT_EQ(early->height, 480);
    fs::remove(dir / "early.png");
    fs::remove(dir / "late.png");
  }
  EXPECT_NE(pictures[0][0], pictures[0][1]) << "the menu stood still";
  EXPECT_EQ(pictures[0][0], pictures[1][0]) << "frame 3 differs between two runs";
  EXPECT_EQ(pictures[0][1], pictures[1][1]) << "frame 40 differs between two runs";
}

}  // namespace
}  // namespace bt
