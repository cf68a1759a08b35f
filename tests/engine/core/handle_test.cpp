#include "engine/core/handle.h"

#include <gtest/gtest.h>

#include "engine/core/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"

namespace bt {
namespace {

class HandleTest : public ::testing::Test {
 protected:
  HandleTest() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList({{"One", [](Scene&) {}}, {"Two", [](Scene&) {}}});
    engine.loadScene("One");
    engine.applySceneRequest();
  }
  Engine engine;
};

// The moments of an object's end, from the request to its memory being taken by a newcomer.
TEST_F(HandleTest, AHandleFindsItsObjectUntilItIsFreedAndNeverItsSuccessor) {
  Object& doomed = engine.scene().create("Doomed");
  Camera& camera = doomed.add<Camera>();
  const Handle<Object> object = doomed;
  const Handle<Camera> component = camera;
  EXPECT_EQ(object.get(), &doomed);
  EXPECT_EQ(component.get(), &camera);
  EXPECT_EQ(component.owner().id(), object.id());

  engine.destroy(doomed);
  EXPECT_EQ(object.get(), &doomed) << "a destroy waits for the end of the frame";
  engine.settle();
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_EQ(component.get(), nullptr);
  EXPECT_FALSE(object);

  Object& successor = engine.scene().create("Successor");
  EXPECT_EQ(successor.id().slot, object.id().slot) << "the freed slot is taken again";
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_EQ(Handle<Object>(successor).get(), &successor);
}

TEST_F(HandleTest, EveryObjectOfAnEndedSceneIsGoneFromItsHandles) {
  Object& root = engine.scene().create("Root");
  const Handle<Object> child = root.createChild("Child");
  const Handle<Object> kept = engine.scene().create("Kept");
  engine.keepAcrossScenes(*kept.get());
  engine.loadScene("Two");
  engine.settle();
  EXPECT_EQ(child.get(), nullptr);
  EXPECT_NE(kept.get(), nullptr);
}

// What refers to nothing: a handle never set, one made from a null pointer, one of a component
// that was never added to an object.
TEST_F(HandleTest, HandlesOfNothingFindNothing) {
  Camera loose;
  const Handle<Object> objects[] = {Handle<Object>{}, nullptr, static_cast<Object*>(nullptr)};
  for (const Handle<Object>& h : objects) EXPECT_EQ(h.get(), nullptr);
  EXPECT_EQ(Handle<Camera>(loose).get(), nullptr);
  EXPECT_EQ(Handle<Camera>(static_cast<Camera*>(nullptr)).get(), nullptr);
}

// A behaviour handle is a component handle: a binding to a derived class's behaviour goes as
// one to its base.
TEST_F(HandleTest, AHandleOfADerivedComponentConvertsToItsBase) {
  Object& o = engine.scene().create("Speaker");
  AudioSource& source = o.add<AudioSource>();
  const Handle<AudioSource> derived = source;
  const BehaviourHandle base = derived;
  EXPECT_EQ(base.get(), &source);
  engine.destroy(o);
  engine.settle();
  EXPECT_EQ(base.get(), nullptr);
}

}  // namespace
}  // namespace bt
