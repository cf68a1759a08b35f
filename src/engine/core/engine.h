#pragma once
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine_access.h"
#include "engine/core/frame_system.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/core/scene_load.h"
#include "engine/core/scheduler.h"

namespace bt {

class UiInput;

struct EngineConfig {
  std::ostream* logStream = &std::cout;         // the game's log lines
  std::ostream* diagnosticStream = &std::cerr;  // the engine's own messages
  std::uint64_t seed = 0;                       // 0: a fresh random seed
};

// One per run: what behaviours reach (EngineAccess), and what runs the frames: the scene list and
// its switches, the scheduler, the behaviours' life cycle and the frame systems. Only the code
// that runs an engine (the app, the platforms, the engine's own passes, tests) includes this.
class Engine : public EngineAccess {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine() override;

  // The engine behind what a behaviour reaches: there is no other kind.
  static Engine& of(EngineAccess& access) { return static_cast<Engine&>(access); }
  static const Engine& of(const EngineAccess& access) { return static_cast<const Engine&>(access); }

  Scheduler& scheduler() { return scheduler_; }
  void setPreferences(std::unique_ptr<Preferences> prefs);
  // The services are whoever runs the engine's choice (the app's, or a test's): it hands each one
  // in before the first frame, and the engine makes none of its own.
  void setAudio(std::unique_ptr<AudioService> audio);
  void setAds(std::unique_ptr<AdService> ads);
  void setHaptics(std::unique_ptr<HapticService> haptics);
  void setWeb(std::unique_ptr<WebService> web);
  // The clip every control plays as it is pressed, the game's to name; none until it does.
  void setControlClick(std::string clip) { controlClick_ = std::move(clip); }
  // Null: nothing draws the frames (the headless runner), and what only shows is not worked out.
  void setPresenter(Presenter* presenter);
  // Adds a pass after the engine's own (UI input, tweens, camera shake).
  void addFrameSystem(FrameSystem& system) { systems_.push_back(&system); }

  void setScreenSize(Vec2 pixels) { screen_ = pixels; }
  void setSafeInsets(SafeInsets insets) { safe_ = insets; }

  // Scenes.
  void setSceneList(std::vector<SceneEntry> list) { sceneList_ = std::move(list); }
  const std::vector<SceneEntry>& sceneList() const { return sceneList_; }
  std::optional<int> sceneIndex(std::string_view name) const override;
  bool loadScene(std::string_view name) override;
  bool loadScene(int index) override;
  std::shared_ptr<const SceneLoad> loadSceneInBackground(int index) override;
  // Switches to the requested scene right now; the runner uses it before the first frame.
  void applySceneRequest();
  Scene& scene() override { return *scene_; }
  bool sceneRequested() const { return requestedScene_.has_value(); }

  // Objects.
  Object* find(std::string_view nameOrPath, bool includeInactive = false) const override;
  Object* findWithTag(std::string_view tag) const override;
  std::vector<Object*> findAllWithTag(std::string_view tag) const override;
  Camera* mainCamera() const override;
  Object& spawn(const Template& what, Vec3 position, Vec3 euler = {}) override;
  void destroy(Object& object, float seconds = 0) override;
  void keepAcrossScenes(Object& root) override;
  void forEachObject(const std::function<void(Object&)>& f) const override { eachObject(f); }
  // The engine's own passes walk every object every frame, without a call through a function.
  template <class F>
  void forEachObject(F&& f) const {
    eachObject(f);
  }

  // One frame in the order input (already fed) → fixed steps → update → due delayed calls and
  // sequences → frame systems → render → end of frame.
  void frame(double realSeconds);
  // Runs the end-of-frame work (destroys, a requested scene switch, saving) outside a frame, for
  // what a script does between frames.
  void settle() { endOfFrame(); }
  // Saves changed preferences; the runner calls it at exit as well.
  void savePreferences();

  // Whether the screen has a back of its own that the back key would press now: where it has
  // none (the main menu), a phone's back leaves the game.
  bool answersBack() const;

  // Life-cycle plumbing used by Object and Behaviour.
  ObjectSlots& objectSlots() { return objects_; }
  void registerBehaviour(Behaviour& b);
  void behaviourEnabledChanged(Behaviour& b);
  void activityChanged(Object& root, bool nowActive);
  void objectDying(Object& o);
  // A tag, an enabled flag, a component or an object's life changed: which camera is the main
  // one is looked up again at the next ask.
  void cameraCandidatesChanged() { mainCameraKnown_ = false; }

 private:
  template <class F>
  void eachObject(F& f) const {
    for (const auto& r : kept_->roots()) visit(*r, f);
    for (const auto& r : scene_->roots()) visit(*r, f);
  }
  template <class F>
  static void visit(Object& o, F& f) {
    if (o.destroyed()) return;
    f(o);
    for (const auto& c : o.children()) visit(*c, f);
  }
  // The first object `f` answers with, in the order forEachObject goes, walking no further:
  // lookups stop at their answer.
  template <class F>
  static Object* firstIn(Object& o, F& f) {
    if (o.destroyed()) return nullptr;
    if (Object* hit = f(o)) return hit;
    for (const auto& c : o.children())
      if (Object* hit = firstIn(*c, f)) return hit;
    return nullptr;
  }
  template <class F>
  Object* firstObject(F&& f) const {
    for (const auto& r : kept_->roots())
      if (Object* hit = firstIn(*r, f)) return hit;
    for (const auto& r : scene_->roots())
      if (Object* hit = firstIn(*r, f)) return hit;
    return nullptr;
  }
  void wake(Behaviour& b);
  void setLive(Behaviour& b, bool live);
  void wakePending();
  void wakeAll();
  void fixedSteps();
  void updatePass();
  void endOfFrame();
  void advanceBackgroundLoad();
  void destroyNow(Object& o);
  template <class Service>
  void replaceSystem(std::unique_ptr<Service>& slot, std::unique_ptr<Service> next);
  void replace(std::unique_ptr<Scene>& slot, std::unique_ptr<Scene> next);
  Object* findIn(const Scene& s, std::string_view path, bool includeInactive) const;

  ObjectSlots objects_;  // before the scenes, whose objects leave it as they die
  Scheduler scheduler_;
  std::unique_ptr<UiInput> uiInput_;   // held by pointer, as the passes of EngineAccess
  std::vector<FrameSystem*> systems_;  // in frame order

  std::vector<SceneEntry> sceneList_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> requestedScene_;
  std::shared_ptr<SceneLoad> backgroundLoad_;

  std::vector<Behaviour*> behaviours_;  // in order of creation; null once destroyed
  std::vector<Behaviour*> fresh_;       // added since the last wake-up; null once destroyed
  std::size_t awaitingStart_ = 0;       // live and not started
  std::size_t deadBehaviours_ = 0;
  std::vector<Object*> doomed_;
  struct TimedDestroy {
    Object* object;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;
  // The main camera is asked for several times a frame and changes only with the scene's shape.
  mutable Camera* mainCamera_ = nullptr;
  mutable bool mainCameraKnown_ = false;
  double fixedAccumulator_ = 0;
  bool building_ = false;
};

}  // namespace bt
