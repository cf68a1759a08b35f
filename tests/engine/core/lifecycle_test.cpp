/*
 * Drives an engine frame by frame and checks the order in which objects, components and delayed
 * work come alive and end. Recorder behaviours append "tag.hook" lines to one shared vector, and
 * many tests compare that vector whole, so a missing, repeated or misplaced hook shows. The
 * fixture builds scene "One" with a single Recorder tagged "r"; tests that care only about later
 * hooks clear the list first. Lookups by name, tag and class, and the remembered main camera, are
 * checked on the same engine, and some hooks reach back into the world through a callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/camera.h"
#include "engine/core/drawing.h"
#include "engine/core/engine.h"

namespace bt {
namespace {

// Records its hooks and delayed calls into one shared list, so the order can be compared whole.
class Recorder : public Behaviour {
 public:
  // The list is held by reference, so it must outlive the recorder, including the hooks that run
  // while the engine is torn down.
  Recorder(std::vector<std::string>& events, std::string tag)
      : events_(events), tag_(std::move(tag)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  // Only the first update is noted, so a test can run any number of frames and still expect one
  // entry. The flag is not reset when the recorder is switched off and on again.
  void update() override {
    if (!updated_) note("update");
    updated_ = true;
  }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void Ping() { note("Ping"); }
  // Gives Ping the name that the tests pass to invoke. The table is static, so the returned span
  // stays valid after the call.
  std::span<const Operation> operations() const override {
    static constexpr Operation kOps[] = {op<&Recorder::Ping>("Ping")};
    return kOps;
  }
  // A member coroutine: after the wait it goes on using this recorder, so it must not be resumed
  // once the recorder is gone.
  Sequence waitThenPing(float seconds) {
    co_await wait(seconds);
    Ping();
  }
  // Runs after each hook is noted, for tests whose hooks reach into the world.
  std::function<void(std::string_view hook)> react;

 private:
  // The line is pushed before react runs, so whatever react adds to the list comes after the hook
  // that caused it.
  void note(const std::string& what) {
    events_.push_back(tag_ + "." + what);
    if (react) react(what);
  }
  std::vector<std::string>& events_;
  std::string tag_;
  bool updated_ = false;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(EngineConfig{nullptr, nullptr, 1}) {
    // The builder stores the recorder while the constructor's body runs, after the member's null
    // initializer, so the pointer is set when a test begins. It dangles once scene "One" has
    // ended.
    engine.setSceneList(
        {{"One", [this](Scene& s) { recorder = &s.create("R").add<Recorder>(events, "r"); }},
         {"Two", [](Scene& s) { s.create("Empty"); }}});
    engine.loadScene("One");
    engine.applySceneRequest();
  }
  // At the default step, 60 frames make one second of game time while the time scale is 1.
  void run(int frames, double seconds = 1.0 / 60) {
    for (int k = 0; k < frames; ++k) engine.frame(seconds);
  }
  std::vector<std::string> events;  // outlives the engine, whose teardown still records
  Engine engine;
  Recorder* recorder = nullptr;
};

TEST_F(EngineTest, HooksRunInTheOrderOfLife) {
  // The second frame adds no line, since a recorder notes its first update only. One frame after
  // the request is enough to end the old scene.
  run(2);
  engine.loadScene("Two");
  run(1);
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update",
                                              "r.onDisable", "r.onDestroy"}));
}

TEST_F(EngineTest, DeactivatingCallsOnDisableAndReactivatingOnEnableWithoutAwakeAgain) {
  run(1);
  // No frame runs after these two calls, so onDisable and onEnable must come from inside setActive
  // itself.
  recorder->object().setActive(false);
  recorder->object().setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update",
                                              "r.onDisable", "r.onEnable"}));
}

// A behaviour is offered its wake-up once, in the frame after it is added; one that could not take
// it then (its object was off, or it was) wakes when that changes, however many frames later.
TEST_F(EngineTest, ABehaviourAddedWhileItCannotRunWakesWhenItCan) {
  run(1);
  events.clear();
  Object& off = engine.scene().create("Off");
  off.setActive(false);
  off.add<Recorder>(events, "a");
  auto& disabled = engine.scene().create("On").add<Recorder>(events, "b");
  disabled.setEnabled(false);
  run(3);
  // "b" sits on an active object and so is awakened though disabled, but gets no onEnable; "a"
  // sits on an inactive object and gets nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"b.awake"}));
  off.setActive(true);
  disabled.setEnabled(true);
  run(1);
  // "b" is not awakened a second time, and both starts come before either update.
  EXPECT_EQ(events, (std::vector<std::string>{"b.awake", "a.awake", "a.onEnable", "b.onEnable",
                                              "a.start", "b.start", "a.update", "b.update"}));
}

// A behaviour made and dropped before it was added anywhere (a builder that gave up) has no
// engine to leave.
TEST(BehaviourTest, OneThatWasNeverAttachedDiesWithoutItsObject) {
  std::vector<std::string> events;
  auto unattached = std::make_unique<Recorder>(events, "u");
  unattached.reset();
  EXPECT_TRUE(events.empty());
}

TEST_F(EngineTest, DelayedCallComesDueInGameTimeAndStretchesWithTheTimeScale) {
  engine.time().setTimeScale(0.5f);
  recorder->invoke("Ping", 1.0f);
  // At half speed 119 frames give 119/60 × 0.5 ≈ 0.99 s of game time, just short of the delay; the
  // 120th brings it to 1 s.
  run(119);
  EXPECT_EQ(std::count(events.begin(), events.end(), "r.Ping"), 0);
  run(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "r.Ping"), 1);
}

TEST_F(EngineTest, DelayedCallsAndSequencesDieWithTheirScene) {
  recorder->invoke("Ping", 1.0f);
  recorder->startSequence(recorder->waitThenPing(1.0f));
  engine.loadScene("Two");
  // Two seconds, twice the delay, so both would have come due had they lived. The pending count
  // shows that they were dropped and do not linger in the scheduler.
  run(120);
  EXPECT_EQ(std::count(events.begin(), events.end(), "r.Ping"), 0);
  EXPECT_EQ(engine.scheduler().pending(), 0u);
}

TEST_F(EngineTest, SequenceResumesAfterItsWait) {
  run(1);
  recorder->startSequence(recorder->waitThenPing(0.5f));
  // 29 frames are about 0.48 s; the 30th completes the half second.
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
  // The object is looked up anew after the scene change, and the delay of 0.5 s is 30 frames:
  // still found after 29, gone after one more.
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
  // Only the parent is switched off. The child's own flag is untouched, yet it is hidden from both
  // lookups, so they must judge activity by the whole chain of parents.
  root.setActive(false);
  EXPECT_EQ(engine.find("winUI/TextWinner"), nullptr);
  EXPECT_EQ(engine.find("winUI/TextWinner", true), &child);
  EXPECT_EQ(engine.findWithTag("label"), nullptr);
}

// A final class is told by its tag, any other by the class tree: both must find the component
// of that class or one derived from it, and nothing of an unrelated class.
TEST_F(EngineTest, GetFindsAComponentByItsOwnClassOrABaseOfIt) {
  Object& o = engine.scene().create("Mixed");
  auto& renderer = o.add<Renderer>(MeshShape::Box, Material{});
  auto& camera = o.add<Camera>();
  auto& sound = o.add<AudioSource>();
  EXPECT_EQ(o.get<Camera>(), &camera);
  EXPECT_EQ(o.get<Renderer>(), &renderer);
  EXPECT_EQ(o.get<Light>(), nullptr);
  EXPECT_EQ(o.get<Behaviour>(), &sound);
  // All three components are of this class, so the first one added is the answer. For Behaviour
  // just above, the renderer and the camera do not count, and the sound is found though it was
  // added last.
  EXPECT_EQ(o.get<Component>(), &renderer);
  EXPECT_EQ(recorder->object().get<Recorder>(), recorder);
  EXPECT_EQ(recorder->object().get<Camera>(), nullptr);
  EXPECT_EQ(recorder->behaviour(), recorder);
  EXPECT_EQ(renderer.behaviour(), nullptr);
}

// The main camera is remembered between asks; each change that can make another camera the
// main one, or none, is seen at the next ask.
TEST_F(EngineTest, TheMainCameraFollowsEveryChangeThatPicksIt) {
  // The asks between the changes are part of the test: each leaves an answer behind that the next
  // change must make stale. The first camera sits under a holder so that switching off an ancestor
  // is tried as well.
  Object& holder = engine.scene().create("Holder");
  Object& first = holder.createChild("First");
  first.setTag("MainCamera");
  Camera& firstCamera = first.add<Camera>();
  EXPECT_EQ(engine.mainCamera(), &firstCamera);
  Object& second = engine.scene().create("Second");
  Camera& secondCamera = second.add<Camera>();
  EXPECT_EQ(engine.mainCamera(), &firstCamera) << "untagged";
  second.setTag("MainCamera");
  EXPECT_EQ(engine.mainCamera(), &firstCamera) << "the first in the scene wins";
  holder.setActive(false);
  EXPECT_EQ(engine.mainCamera(), &secondCamera) << "parent switched off";
  holder.setActive(true);
  firstCamera.setEnabled(false);
  EXPECT_EQ(engine.mainCamera(), &secondCamera) << "camera switched off";
  firstCamera.setEnabled(true);
  first.setTag("Untagged");
  EXPECT_EQ(engine.mainCamera(), &secondCamera) << "tag taken away";
  engine.destroy(second);
  EXPECT_EQ(engine.mainCamera(), nullptr) << "destroyed, even before the end of the frame";
  run(1);
  Object& late = engine.scene().create("Late");
  late.setTag("MainCamera");
  EXPECT_EQ(engine.mainCamera(), nullptr) << "no camera on it yet";
  // The ask just before found no camera, so adding one to an object that already has the tag must
  // also discard a remembered "none".
  Camera& lateCamera = late.add<Camera>();
  EXPECT_EQ(engine.mainCamera(), &lateCamera);
  engine.loadScene("Two");
  engine.settle();
  EXPECT_EQ(engine.mainCamera(), nullptr) << "its scene ended";
}

// The names of an object's siblings, walked the way a hook would walk the tree.
std::string siblingsOf(const Object& o) {
  // The object must have a parent, which is used unchecked. Names come in child order with a space
  // between them, and the object itself is left out if it is still listed.
  std::string names;
  for (const auto& sibling : o.parent()->children())
    if (sibling.get() != &o) names += (names.empty() ? "" : " ") + sibling->name();
  return names.empty() ? "nothing" : names;
}

// Ways a whole scene comes apart; the engine is owned here so that it can be shut down.
struct SceneEnd {
  const char* what;
  // Takes the owning pointer by reference so that a case can reset it; the test then finds it null
  // and skips the checks on the next scene.
  void (*end)(std::unique_ptr<Engine>& engine);
};

const SceneEnd kSceneEnds[] = {
    {"scene change",
     [](std::unique_ptr<Engine>& e) {
       e->loadScene("Two");
       e->settle();
     }},
    {"engine shut down", [](std::unique_ptr<Engine>& e) { e.reset(); }},
};

TEST(SceneTeardownTest, HooksLookingUpWhileTheirSceneEndsFindAnEmptySceneToSpawnInto) {
  for (const SceneEnd& c : kSceneEnds) {
    // Declared before the engine, so it is destroyed after it and can still take lines from the
    // last hooks.
    std::vector<std::string> events;
    auto engine = std::make_unique<Engine>(EngineConfig{nullptr, nullptr, 1});
    engine->setSceneList({{"One",
                           [&events](Scene& s) {
                             // Named and tagged so that both lookups would succeed if the ending
                             // scene could still be reached.
                             Object& camera = s.create("Cam");
                             camera.setTag("MainCamera");
                             camera.add<Camera>();
                             Recorder& looker = s.create("Looker").add<Recorder>(events, "l");
                             looker.react = [&events, &looker](std::string_view hook) {
                               if (hook != "onDisable" && hook != "onDestroy") return;
                               EngineAccess& e = looker.engine();
                               const Object& spawned = e.spawn([](Object&) {}, {});
                               events.push_back(std::string(e.find("Cam") ? "Cam" : "no Cam") +
                                                (e.mainCamera() ? ", a camera" : ", no camera") +
                                                ", spawned " + spawned.name());
                             };
                           }},
                          {"Two", [](Scene& s) { s.create("Empty"); }}});
    engine->loadScene("One");
    engine->applySceneRequest();
    c.end(engine);
    // No frame is run between the building and the end, so there is no start or update. Each
    // ending hook is followed by its own report, and in both hooks the lookups find nothing while
    // the spawn still works.
    EXPECT_EQ(events,
              (std::vector<std::string>{"l.awake", "l.onEnable", "l.onDisable",
                                        "no Cam, no camera, spawned (spawned)", "l.onDestroy",
                                        "no Cam, no camera, spawned (spawned)"}))
        << c.what;
    if (engine) {
      EXPECT_EQ(engine->scene().name(), "Two");
      EXPECT_EQ(engine->find("(spawned)"), nullptr) << "what the hooks spawned went with them";
    }
  }
}

struct ChildEnd {
  const char* destroyed;
  std::vector<std::string> expected;
};

// When only B dies, C is still found. When P dies, its own hooks run first, then each child
// finishes both hooks before the next begins; C is no longer found by then, even while it is still
// in the list of children.
const ChildEnd kChildEnds[] = {
    {"P/B", {"B.onDisable", "B.onDestroy", "B sees A C, finds C"}},
    {"P",
     {"P.onDisable", "P.onDestroy", "A.onDisable", "A.onDestroy", "A sees B C, finds no C",
      "B.onDisable", "B.onDestroy", "B sees C, finds no C", "C.onDisable", "C.onDestroy",
      "C sees nothing, finds no C"}},
};

TEST_F(EngineTest, ADyingChildIsOutOfItsParentsListBeforeItsHooksWalkTheTree) {
  for (const ChildEnd& c : kChildEnds) {
    Object& parent = engine.scene().create("P");
    parent.add<Recorder>(events, "P");
    for (const char* name : {"A", "B", "C"}) {
      Recorder& r = parent.createChild(name).add<Recorder>(events, name);
      r.react = [this, &r](std::string_view hook) {
        if (hook != "onDestroy") return;
        events.push_back(r.object().name() + " sees " + siblingsOf(r.object()) +
                         (engine.find("C") ? ", finds C" : ", finds no C"));
      };
    }
    // Wakes and starts the recorders, so that they have an onDisable and onDestroy to run; the
    // lines of waking are then dropped.
    run(1);
    events.clear();
    engine.destroy(*engine.find(c.destroyed));
    run(1);
    EXPECT_EQ(events, c.expected) << c.destroyed;
    // The first case leaves P alive with A and C. It must go before the next round, or the lookups
    // by name could find the old family.
    if (Object* left = engine.find("P")) engine.destroy(*left);
    run(1);
    events.clear();
  }
}

// What a hook does to the object being switched on, or to its family, while the engine walks its
// components and children: X (with a collider beside its recorder) and its sibling Y.
struct EnableReaction {
  const char* what;
  bool siblingStartsOff;
  void (*react)(Recorder& x, std::vector<std::string>& events);
  std::vector<std::string> expected;
};

// A component added to X is awakened within the same switch-on, before Y is reached; a new sibling
// goes to the end and follows Y. A sibling switched on by the hook must not get its hooks again
// from the walk, and a destroyed one gets none.
const EnableReaction kEnableReactions[] = {
    {"adds a component",
     false,
     [](Recorder& x, std::vector<std::string>& events) {
       x.object().add<Recorder>(events, "late");
     },
     {"x.awake", "x.onEnable", "late.awake", "late.onEnable", "y.awake", "y.onEnable"}},
    {"adds a sibling",
     false,
     [](Recorder& x, std::vector<std::string>& events) {
       x.object().parent()->createChild("Late").add<Recorder>(events, "late");
     },
     {"x.awake", "x.onEnable", "y.awake", "y.onEnable", "late.awake", "late.onEnable"}},
    {"switches its sibling on",
     true,
     [](Recorder& x, std::vector<std::string>&) {
       x.object().parent()->findChild("Y")->setActive(true);
     },
     {"x.awake", "x.onEnable", "y.awake", "y.onEnable"}},
    {"destroys its sibling",
     false,
     [](Recorder& x, std::vector<std::string>&) {
       x.engine().destroy(*x.object().parent()->findChild("Y"));
     },
     {"x.awake", "x.onEnable"}},
};

TEST_F(EngineTest, HooksThatChangeAnObjectBeingSwitchedOnLeaveEveryHookToRunOnceInOrder) {
  for (const EnableReaction& c : kEnableReactions) {
    Object& holder = engine.scene().create(c.what);
    // Off while the family is put together, so that no hook runs until the one setActive under
    // test.
    holder.setActive(false);
    Object& first = holder.createChild("X");
    Recorder& x = first.add<Recorder>(events, "x");
    first.add<BoxCollider>();
    Object& sibling = holder.createChild("Y");
    sibling.add<Recorder>(events, "y");
    sibling.setActive(!c.siblingStartsOff);
    x.react = [&c, &x, this](std::string_view hook) {
      if (hook == "onEnable") c.react(x, events);
    };
    // Drops the lines the fixture's own recorder left when its scene was built.
    events.clear();
    holder.setActive(true);
    EXPECT_EQ(events, c.expected) << c.what;
  }
}

TEST_F(EngineTest, AComponentAddedWhileItsObjectDiesGoesWithIt) {
  Object& o = engine.scene().create("O");
  Recorder& first = o.add<Recorder>(events, "first");
  o.add<Recorder>(events, "second");
  first.react = [&](std::string_view hook) {
    // Runs while the object's components are being ended one after another, with "second" still to
    // come.
    if (hook == "onDestroy") o.add<Recorder>(events, "late");
  };
  run(1);
  events.clear();
  engine.destroy(o);
  // The second frame gives the late recorder time to be awakened if it had survived; no line of it
  // may appear.
  run(2);
  EXPECT_EQ(events, (std::vector<std::string>{"first.onDisable", "first.onDestroy",
                                              "second.onDisable", "second.onDestroy"}));
}

}  // namespace
}  // namespace bt
