#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace bt {
namespace {

// Records its hooks and delayed calls into one shared list, so the order can be compared whole.
class Recorder : public Behaviour {
 public:
  Recorder(std::vector<std::string>& events, std::string tag)
      : events_(events), tag_(std::move(tag)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override {
    if (!updated_) note("update");
    updated_ = true;
  }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void Ping() { note("Ping"); }
  std::span<const Operation> operations() const override {
    static constexpr Operation kOps[] = {op<&Recorder::Ping>("Ping")};
    return kOps;
  }
  Sequence waitThenPing(float seconds) {
    co_await wait(seconds);
    Ping();
  }

 private:
  void note(const std::string& what) { events_.push_back(tag_ + "." + what); }
  std::vector<std::string>& events_;
  std::string tag_;
  bool updated_ = false;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList(
        {{"One", [this](Scene& s) { recorder = &s.create("R").add<Recorder>(events, "r"); }},
         {"Two", [](Scene& s) { s.create("Empty"); }}});
    engine.loadScene("One");
    engine.applySceneRequest();
  }
  void run(int frames, double seconds = 1.0 / 60) {
    for (int k = 0; k < frames; ++k) engine.frame(seconds);
  }
  std::vector<std::string> events;  // outlives the engine, whose teardown still records
  Engine engine;
  Recorder* recorder = nullptr;
};

TEST_F(EngineTest, HooksRunInTheOrderOfLife) {
  run(2);
  engine.loadScene("Two");
  run(1);
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update",
                                              "r.onDisable", "r.onDestroy"}));
}

TEST_F(EngineTest, DeactivatingCallsOnDisableAndReactivatingOnEnableWithoutAwakeAgain) {
  run(1);
  recorder->object().setActive(false);
  recorder->object().setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update",
                                              "r.onDisable", "r.onEnable"}));
}

TEST_F(EngineTest, DelayedCallComesDueInGameTimeAndStretchesWithTheTimeScale) {
  engine.time().setTimeScale(0.5f);
  recorder->invoke("Ping", 1.0f);
  run(119);
  EXPECT_EQ(std::count(events.begin(), events.end(), "r.Ping"), 0);
  run(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "r.Ping"), 1);
}

TEST_F(EngineTest, DelayedCallsAndSequencesDieWithTheirScene) {
  recorder->invoke("Ping", 1.0f);
  recorder->startSequence(recorder->waitThenPing(1.0f));
  engine.loadScene("Two");
  run(120);
  EXPECT_EQ(std::count(events.begin(), events.end(), "r.Ping"), 0);
  EXPECT_EQ(engine.scheduler().pending(), 0u);
}

TEST_F(EngineTest, SequenceResumesAfterItsWait) {
  run(1);
  recorder->startSequence(recorder->waitThenPing(0.5f));
  run(29);
  EXPECT_EQ(std::count(events.begin(), events.end(), "r.Ping"), 0);
  run(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "r.Ping"), 1);
}

TEST_F(EngineTest, KeptObjectSurvivesSceneChangesAndDestroyAfterDelayWaits) {
  Object& kept = engine.scene().create("Music");
  engine.keepAcrossScenes(kept);
  engine.loadScene("Two");
  run(1);
  ASSERT_NE(engine.find("Music"), nullptr);
  engine.destroy(*engine.find("Music"), 0.5f);
  run(29);
  EXPECT_NE(engine.find("Music"), nullptr);
  run(1);
  EXPECT_EQ(engine.find("Music"), nullptr);
}

TEST_F(EngineTest, FindsByNamePathAndTagAndSkipsInactiveUnlessAsked) {
  Object& root = engine.scene().create("winUI");
  Object& child = root.createChild("TextWinner");
  child.setTag("label");
  EXPECT_EQ(engine.find("winUI/TextWinner"), &child);
  EXPECT_EQ(engine.find("TextWinner"), &child);
  EXPECT_EQ(engine.findWithTag("label"), &child);
  root.setActive(false);
  EXPECT_EQ(engine.find("winUI/TextWinner"), nullptr);
  EXPECT_EQ(engine.find("winUI/TextWinner", true), &child);
  EXPECT_EQ(engine.findWithTag("label"), nullptr);
}

}  // namespace
}  // namespace bt
