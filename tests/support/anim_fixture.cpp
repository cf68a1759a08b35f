/*
 * Sets up an engine with two empty scenes and makes the first one current, then lets a test step
 * it by hand in fixed frames and fill the scene with objects and a tagged camera.
 */
#include "support/anim_fixture.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"

namespace bt::test {

AnimTest::AnimTest()
    : runner_(std::make_unique<Engine>(EngineConfig{nullptr, nullptr, 1})), engine(*runner_) {
  runner_->setSceneList({{"One", [](Scene&) {}}, {"Two", [](Scene&) {}}});
  runner_->loadScene("One");
  // loadScene only leaves a request, which this call carries out.
  runner_->applySceneRequest();
}

AnimTest::~AnimTest() = default;

void AnimTest::run(int frames) {
  for (int k = 0; k < frames; ++k) runner_->frame(kFrame);
}

Object& AnimTest::object(std::string name) { return engine.scene().create(std::move(name)); }

Object& AnimTest::camera() {
  Object& o = object("Main Camera");
  o.setTag("MainCamera");
  o.add<Camera>();
  o.transform().setLocalPosition({1, 2, 3});
  o.transform().setLocalEuler({6, 0, 0});
  return o;
}

}  // namespace bt::test
