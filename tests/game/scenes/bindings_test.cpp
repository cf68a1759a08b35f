// Every control of every scene is bound to its operation by name when the scene is built, and
// some builders and starts schedule delayed calls by name: a misspelt name must fail here, not
// when a player first opens that scene.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "game/scenes/scene_list.h"
#include "support/game_run.h"

namespace bt {
namespace {

std::vector<std::string> sceneNames() {
  GameState state;
  std::vector<std::string> names;
  for (const SceneEntry& scene : makeSceneList(state)) names.push_back(scene.name);
  return names;
}

class SceneBindings : public testing::TestWithParam<std::string> {};

TEST_P(SceneBindings, EveryBindingAndDelayedCallNamesAnOperationItsBehaviourHas) {
  test::GameRun run({"--seed", "1"});
  try {
    run.open(GetParam());
    // Long enough for the calls a scene schedules as it starts (the intros' sounds and shakes).
    run.runUntilGameTime(0, 6);
  } catch (const std::logic_error& e) {
    FAIL() << e.what();
  }
  EXPECT_EQ(run.errors().find("unknown operation"), std::string::npos) << run.errors();
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneBindings, testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return info.param; });

// What the check above relies on: a binding to a name its behaviour lacks is refused as the
// scene is built, and a delayed call to one is reported.
TEST(SceneBindingsCheck, AMisspeltNameIsCaught) {
  std::ostringstream diagnostics;
  Engine reporting{EngineConfig{nullptr, &diagnostics, 1}};
  struct Target : Behaviour {
    void Go() {}
    std::span<const Operation> operations() const override {
      static constexpr Operation kOps[] = {op<&Target::Go>("Go")};
      return kOps;
    }
  };
  reporting.setSceneList({{"S", [](Scene& s) {
                             Object& o = s.create("Panel");
                             auto& target = o.add<Target>();
                             target.invoke("Og", 0);
                             o.add<Button>().bind(target, "Og");
                           }}});
  reporting.loadScene("S");
  EXPECT_THROW(reporting.applySceneRequest(), std::logic_error);
  EXPECT_NE(diagnostics.str().find("unknown operation Og"), std::string::npos);
}

}  // namespace
}  // namespace bt
