#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {
class Engine;
}

namespace bt::test {

// An engine with an empty scene, run in frames of 1/32 s so that times add up exactly. The
// passes under test see the engine as EngineAccess; runner() is the engine itself, complete
// where the test includes engine.h.
class AnimTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 32;

 protected:
  AnimTest();
  ~AnimTest() override;
  void run(int frames);
  Object& object(std::string name = "Thing");
  Object& camera();
  Engine& runner() { return *runner_; }

 private:
  std::unique_ptr<Engine> runner_;

 protected:
  EngineAccess& engine;
};

}  // namespace bt::test
