#pragma once
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/engine.h"

namespace bt::test {

// An engine with an empty scene, run in frames of 1/32 s so that times add up exactly.
class AnimTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 32;

 protected:
  AnimTest() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList({{"One", [](Scene&) {}}, {"Two", [](Scene&) {}}});
    engine.loadScene("One");
    engine.applySceneRequest();
  }
  void run(int frames) {
    for (int k = 0; k < frames; ++k) engine.frame(kFrame);
  }
  Object& object(std::string name = "Thing") { return engine.scene().create(std::move(name)); }
  Object& camera() {
    Object& o = object("Main Camera");
    o.setTag("MainCamera");
    o.add<Camera>();
    o.transform().setLocalPosition({1, 2, 3});
    o.transform().setLocalEuler({6, 0, 0});
    return o;
  }
  Engine engine;
};

}  // namespace bt::test
