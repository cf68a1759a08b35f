/*
 * Fills an empty scene, collects it into a FrameScene and checks what was listed, in which order
 * and with which matrices. The fixture's scene builder does no more than store the scene's
 * address, so a test adds its objects afterwards and then calls collectFrameScene. Snapshots take
 * a second step: the frame lists them, and collectSnapshotScene turns one into a picture of its
 * own.
 */
#include "engine/render/frame_scene.h"

#include <gtest/gtest.h>

#include "engine/anim/particles.h"
#include "engine/core/engine.h"
#include "engine/core/snapshot.h"
#include "engine/ui/widgets.h"

namespace bt {
namespace {

class FrameSceneTest : public testing::Test {
 protected:
  FrameSceneTest() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList({{"S", [this](Scene& s) { scene = &s; }}});
    engine.loadScene("S");
    engine.applySceneRequest();
  }
  // The new object sits under parent, so it moves with the parent and is hidden along with it.
  Object& mesh(Object& parent, const char* name) {
    Object& o = parent.createChild(name);
    o.add<Renderer>(MeshShape::Box, Material{});
    return o;
  }
  Engine engine;
  Scene* scene = nullptr;
  FrameScene frame;
};

TEST_F(FrameSceneTest, DrawsOnlyWhatIsActiveAndEnabledWithWorldMatrices) {
  Object& root = scene->create("Root");
  root.transform().setLocalPosition({10, 0, 0});
  mesh(root, "Shown").transform().setLocalPosition({0, 2, 0});
  Object& off = root.createChild("Off");
  off.setActive(false);
  // This object is itself active; what keeps it out is its inactive parent.
  mesh(off, "UnderInactive");
  mesh(root, "Disabled").get<Renderer>()->setEnabled(false);
  mesh(root, "Glass").get<Renderer>()->material.transparent = true;
  collectFrameScene(engine, frame);
  ASSERT_EQ(frame.opaque.size(), 1u);
  // Root's {10, 0, 0} plus Shown's own {0, 2, 0}.
  EXPECT_EQ(frame.opaque[0].model.translation(), (Vec3{10, 2, 0}));
  EXPECT_EQ(frame.transparent.size(), 1u);
}

TEST_F(FrameSceneTest, CanvasesInSortOrderKeepingSceneOrderForTies) {
  // D at -1 comes first, then B at 0; A and C tie at 5 and stay as created, which spells DBAC. A
  // sort that didn't keep ties in order could give DBCA.
  for (auto [name, order] : {std::pair{"A", 5}, {"B", 0}, {"C", 5}, {"D", -1}})
    scene->create(name).add<Canvas>().sortOrder = order;
  collectFrameScene(engine, frame);
  std::string names;
  for (const Object* c : frame.canvases) names += c->name();
  EXPECT_EQ(names, "DBAC");
}

TEST_F(FrameSceneTest, TakesTheFirstLightAndSkyAndOnlyLiveParticles) {
  Object& sun = scene->create("Sun");
  sun.transform().setLocalEuler({90, 0, 0});
  sun.add<Light>();
  scene->create("SecondSun").add<Light>();
  scene->create("Sky").add<Sky>();
  scene->create("Empty").add<ParticleEmitter>();
  // One particle makes this emitter count, while Empty, with none, is left out.
  scene->create("Sparks").add<ParticleEmitter>().particles.push_back({});
  collectFrameScene(engine, frame);
  EXPECT_EQ(&frame.light->object(), &sun);
  EXPECT_NEAR(frame.lightDirection.y, -1, 1e-5f) << "a sun pitched 90° shines straight down";
  EXPECT_NE(frame.sky, nullptr);
  EXPECT_EQ(frame.emitters.size(), 1u);
  EXPECT_FALSE(frame.postProcessVolume);
}

// A snapshot's objects belong to its picture alone: the frame neither draws nor lights itself
// with them, and a picture once taken is not asked for again.
TEST_F(FrameSceneTest, ASnapshotsObjectsShowOnlyInItsPicture) {
  scene->create("Shown").add<Renderer>(MeshShape::Box, Material{});
  Object& subject = scene->create("Subject");
  // Switching the subject off keeps it out of the frame but not out of its own picture; Hidden,
  // switched off below it, stays out of both.
  subject.setActive(false);
  subject.transform().setLocalPosition({0, 0, 5});
  mesh(subject, "Block").transform().setLocalPosition({1, 0, 0});
  Object& hidden = subject.createChild("Hidden");
  hidden.setActive(false);
  mesh(hidden, "UnderHidden");
  subject.createChild("Sun").add<Light>();
  Camera& camera = subject.createChild("Eye").add<Camera>();
  Snapshot& shot = subject.add<Snapshot>();
  shot.camera = &camera;

  collectFrameScene(engine, frame);
  EXPECT_EQ(frame.opaque.size(), 1u);
  EXPECT_EQ(frame.light, nullptr);
  ASSERT_EQ(frame.snapshots.size(), 1u);
  FrameScene picture;
  collectSnapshotScene(*frame.snapshots[0], picture);
  ASSERT_EQ(picture.opaque.size(), 1u) << "what is switched off below stays out";
  // Block's {1, 0, 0} under the subject's {0, 0, 5}.
  EXPECT_EQ(picture.opaque[0].model.translation(), (Vec3{1, 0, 5}));
  EXPECT_NE(picture.light, nullptr);
  EXPECT_EQ(picture.camera, &camera);

  shot.taken = true;
  // The same frame is filled again, so the entry from the first collection must be cleared too.
  collectFrameScene(engine, frame);
  EXPECT_TRUE(frame.snapshots.empty());
}

}  // namespace
}  // namespace bt
