// The renderer's way back from a lost GL context, in a real window on the off-screen video
// driver: every GL object thrown away, the same scene is drawn again as the same picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/backends.h"
#include "app/runtime.h"
#include "app/script_runner.h"
#include "engine/render/gl.h"
#include "engine/render/gl_renderer.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

struct Case {
  const char* name;
  int quality;
  const char* script;  // brings the scene to rest
  // Run after the drop before the picture is taken again: the chooser's arena pictures are
  // drawn again by the game, one a frame, where the arena's frame needs none.
  int framesAfterDrop;
};

// Arena 1 with a cross played, at the lowest level and at the one with every pass (multisampled
// or smoothed edges, glow, shadows, grain relief); the chooser, whose cards show pictures drawn
// into render targets of their own.
constexpr const char* kArena =
    "call GameSettings GameMode_2P\nload Level_01\nframes 200\ntap 1 1\nframes 150\n";
constexpr Case kCases[] = {
    {"ArenaVeryLow", 0, kArena, 0},
    {"ArenaUltra", 4, kArena, 0},
    {"Chooser", 2, "load LevelSelect\nframes 400\n", 12},
};

struct Frame {
  std::vector<unsigned char> rgba;
  int width = 0, height = 0;
};

// A context given back after a loss holds none of the state the frames before it set: the
// renderer finds the same here after its drop, so any pass that counts on what an earlier one
// left shows.
void asInANewContext() {
  glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0, 0);
  glClearColor(0, 0, 0, 0);
  glActiveTexture(GL_TEXTURE0);
  glUseProgram(0);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

Frame drawn(GlRenderer& renderer, Engine& engine) {
  Frame f;
  renderer.draw(engine);
  EXPECT_TRUE(renderer.capture(f.rgba, f.width, f.height));
  return f;
}

class GpuRebuild : public testing::TestWithParam<Case> {};

TEST_P(GpuRebuild, TheSameSceneDrawnAfterADropIsTheSamePicture) {
  const Case& c = GetParam();
  const test::TempFolder folder("gpu-rebuild");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  // The rebuilt programs come from the binaries the first build kept, as after a real loss.
  setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
  const Options options = parseOptions({"--window", "--seed", "7", "--size", "432x768", "--fps",
                                        "60", "--prefs", (folder / "prefs.json").string(),
                                        "--probe-url", "", "--quality", std::to_string(c.quality)})
                              .options;
  std::string why;
  auto platform = makePlatform(BackendKind::Window, options, why);
  if (!platform) GTEST_SKIP() << "no off-screen GL ES context on this machine: " << why;
  auto* renderer = dynamic_cast<GlRenderer*>(platform->presenter());
  ASSERT_NE(renderer, nullptr);
  std::ostringstream out, err;
  Runtime runtime(options, std::move(platform), out, err);
  ASSERT_TRUE(runtime.begin("Menu"));
  std::istringstream script(c.script);
  ASSERT_EQ(ScriptRunner(runtime, out, err).run(script), 0) << err.str();
  Engine& engine = runtime.engine();

  const Frame before = drawn(*renderer, engine);
  renderer->dropGpuResources();
  asInANewContext();
  if (c.framesAfterDrop > 0) {
    std::istringstream after("frames " + std::to_string(c.framesAfterDrop) + "\n");
    ASSERT_EQ(ScriptRunner(runtime, out, err).run(after), 0) << err.str();
  }
  const Frame again = drawn(*renderer, engine);

  ASSERT_EQ(again.width, before.width);
  ASSERT_EQ(again.height, before.height);
  std::size_t differing = 0;
  for (std::size_t k = 0; k < before.rgba.size(); k += 4)
    differing += before.rgba[k] != again.rgba[k] || before.rgba[k + 1] != again.rgba[k + 1] ||
                 before.rgba[k + 2] != again.rgba[k + 2];
  EXPECT_EQ(differing, 0u) << "of " << before.rgba.size() / 4 << " pixels";
  EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, GpuRebuild, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt
