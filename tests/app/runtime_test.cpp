#include "app/runtime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/presenter.h"
#include "engine/platform/headless/headless_platform.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

// Holds the run's state, as the game's behaviours do, and reads it on the way out.
class StateReader : public Behaviour {
 public:
  StateReader(const GameState& state, std::vector<std::string>& seen)
      : state_(state), seen_(seen) {}
  void onDestroy() override { seen_.push_back(state_.probeUrl); }

 private:
  const GameState& state_;
  std::vector<std::string>& seen_;
};

TEST(RuntimeTest, TheGameStateOutlivesTheEngineWhoseTeardownRunsHooksHoldingIt) {
  // Long enough to live on the heap, so a read after the state has gone is caught.
  const std::string url = "http://probe.invalid/teardown-reads-the-state-it-was-given";
  Options options;
  options.probeUrl = "";
  const test::TempFolder folder("runtime");
  options.prefs = (folder / "prefs.json").string();
  std::vector<std::string> seen;
  {
    std::ostringstream out, err;
    Runtime runtime(options, std::make_unique<HeadlessPlatform>(Vec2{540, 960}, 60), out, err);
    runtime.state().probeUrl = url;
    runtime.engine().setSceneList({{"Holder", [&](Scene& s) {
                                      s.create("Reader").add<StateReader>(runtime.state(), seen);
                                    }}});
    ASSERT_TRUE(runtime.begin("Holder"));
  }
  EXPECT_EQ(seen, std::vector<std::string>{url});
}

// A backend whose presenter, like a window's renderer, belongs to it and has drawn one picture.
class PicturePlatform : public HeadlessPlatform {
 public:
  PicturePlatform() : HeadlessPlatform(Vec2{540, 960}, 60) {}
  Presenter* presenter() override { return &presenter_; }

 private:
  struct Pictures : Presenter {
    void present(Engine&) override {}
    bool holdsPicture(std::string_view name) const override { return name == held; }
    std::string held = "a picture whose name is long enough to live on the heap";
  };
  Pictures presenter_;
};

// Asks the engine about the pictures on its way out, as a scene's teardown may.
class PictureAsker : public Behaviour {
 public:
  explicit PictureAsker(std::vector<bool>& answers) : answers_(answers) {}
  void onDestroy() override {
    answers_.push_back(
        engine().holdsPicture("a picture whose name is long enough to live on the heap"));
  }

 private:
  std::vector<bool>& answers_;
};

TEST(RuntimeTest, ThePlatformOutlivesTheEngineWhoseTeardownAsksAboutThePictures) {
  Options options;
  options.probeUrl = "";
  const test::TempFolder folder("runtime");
  options.prefs = (folder / "prefs.json").string();
  std::vector<bool> answers;
  {
    std::ostringstream out, err;
    Runtime runtime(options, std::make_unique<PicturePlatform>(), out, err);
    runtime.engine().setSceneList(
        {{"Asker", [&](Scene& s) { s.create("Asker").add<PictureAsker>(answers); }}});
    ASSERT_TRUE(runtime.begin("Asker"));
  }
  EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace bt
