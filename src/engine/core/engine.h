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
#include "engine/core/frame_system.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/quality.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_load.h"
#include "engine/core/scheduler.h"
#include "engine/core/screen_frame.h"
#include "engine/core/time.h"
#include "engine/core/wording.h"
#include "engine/services/announcer.h"

namespace bt {

class Preferences;
class Tweens;
class CameraShake;
class Particles;
class Bodies;
class UiInput;
class FocusRing;
class AudioService;
class HapticService;
class AdService;
class WebService;
class Camera;
class Presenter;

struct EngineConfig {
  std::ostream* logStream = &std::cout;         // the game's log lines
  std::ostream* diagnosticStream = &std::cerr;  // the engine's own messages
  std::uint64_t seed = 0;                       // 0: a fresh random seed
};

// One per run: time, scenes, scheduler, log, random, input, quality and the services. Behaviours
// reach it through their object.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  QualitySettings& quality() { return quality_; }
  Tweens& tweens() { return *tweens_; }
  CameraShake& cameraShake() { return *shake_; }
  // The keyboard's and gamepad's focus over the screen's controls.
  FocusRing& focus() { return *focus_; }
  // What a screen reader says; the focus ring tells it where the shown focus goes.
  Announcer& announcer() { return announcer_; }
  // The language the labels are drawn in.
  Wording& wording() { return wording_; }
  const Wording& wording() const { return wording_; }
  Particles& particles() { return *particles_; }
  Bodies& bodies() { return *bodies_; }
  Preferences& prefs() { return *prefs_; }
  AudioService& audio() { return *audio_; }
  bool hasAudio() const { return audio_ != nullptr; }
  AdService& ads() { return *ads_; }
  // Null where the backend has nothing to shake.
  HapticService* haptics() { return haptics_.get(); }
  WebService& web() { return *web_; }
  void setPreferences(std::unique_ptr<Preferences> prefs);
  // The services are whoever runs the engine's choice (the app's, or a test's): it hands each one
  // in before the first frame, and the engine makes none of its own.
  void setAudio(std::unique_ptr<AudioService> audio);
  void setAds(std::unique_ptr<AdService> ads);
  void setHaptics(std::unique_ptr<HapticService> haptics);
  void setWeb(std::unique_ptr<WebService> web);
  // The clip every control plays as it is pressed, the game's to name; none until it does.
  void setControlClick(std::string clip) { controlClick_ = std::move(clip); }
  const std::string& controlClick() const { return controlClick_; }
  // Null: nothing draws the frames (the headless runner), and what only shows is not worked out.
  void setPresenter(Presenter* presenter);
  bool drawsFrames() const { return presenter_ != nullptr; }
  // A picture a Snapshot asked for, drawn once and kept for the rest of the run.
  bool holdsPicture(std::string_view name) const;
  // Adds a pass after the engine's own (UI input, tweens, camera shake).
  void addFrameSystem(FrameSystem& system) { systems_.push_back(&system); }

  // The engine's own diagnostics, on standard error, prefixed "blocktoe: ".
  void diagnostic(std::string_view message);

  Vec2 screenSize() const { return screen_; }
  void setScreenSize(Vec2 pixels) { screen_ = pixels; }
  // The window's notch and home-indicator bands, which the overlay keeps its controls out of.
  SafeInsets safeInsets() const { return safe_; }
  void setSafeInsets(SafeInsets insets) { safe_ = insets; }
  ScreenFrame screenFrame() const { return {screen_, safe_}; }

  // Scenes.
  void setSceneList(std::vector<SceneEntry> list) { sceneList_ = std::move(list); }
  const std::vector<SceneEntry>& sceneList() const { return sceneList_; }
  std::optional<int> sceneIndex(std::string_view name) const;
  // Opens a scene at the end of this frame; false (and nothing happens) for an unknown scene.
  bool loadScene(std::string_view name);
  bool loadScene(int index);
  // Opens a scene over the next frames, with progress to show; see SceneLoad. An unknown
  // position gives a load that is cancelled at once.
  std::shared_ptr<const SceneLoad> loadSceneInBackground(int index);
  // Switches to the requested scene right now; the runner uses it before the first frame.
  void applySceneRequest();
  Scene& scene() { return *scene_; }
  bool sceneRequested() const { return requestedScene_.has_value(); }

  // Objects.
  Object* find(std::string_view nameOrPath, bool includeInactive = false) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  Camera* mainCamera() const;
  Object& spawn(const Template& what, Vec3 position, Vec3 euler = {});
  // Destroys the object at the end of this frame, or `seconds` of game time from now.
  void destroy(Object& object, float seconds = 0);
  // Moves a root object out of the scene so that scene changes leave it alone.
  void keepAcrossScenes(Object& root);
  template <class F>
  void forEachObject(F&& f) const {
    for (const auto& r : kept_->roots()) visit(*r, f);
    for (const auto& r : scene_->roots()) visit(*r, f);
  }

  // One frame in the order input (already fed) → fixed steps → update → due delayed calls and
  // sequences → frame systems → render → end of frame.
  void frame(double realSeconds);
  // Runs the end-of-frame work (destroys, a requested scene switch, saving) outside a frame, for
  // what a script does between frames.
  void settle() { endOfFrame(); }
  // Background work (web requests, scene loads) still running.
  int backgroundOperations() const { return background_; }
  void backgroundStarted() { ++background_; }
  void backgroundFinished() { --background_; }
  // Saves changed preferences; the runner calls it at exit as well.
  void savePreferences();

  // Whether the screen has a back of its own that the back key would press now: where it has
  // none (the main menu), a phone's back leaves the game.
  bool answersBack() const;

  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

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

  EngineConfig config_;
  ObjectSlots objects_;  // before the scenes, whose objects leave it as they die
  Time time_;
  Scheduler scheduler_;
  Log log_;
  Random random_;
  Input input_;
  Announcer announcer_;
  Wording wording_;
  QualitySettings quality_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<AudioService> audio_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<HapticService> haptics_;
  std::unique_ptr<WebService> web_;
  Presenter* presenter_ = nullptr;
  std::string controlClick_;
  // Held by pointer so that a change to one of these passes rebuilds only its users.
  std::unique_ptr<UiInput> uiInput_;
  std::unique_ptr<FocusRing> focus_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<CameraShake> shake_;
  std::unique_ptr<Particles> particles_;
  std::unique_ptr<Bodies> bodies_;
  std::vector<FrameSystem*> systems_;  // in frame order
  Vec2 screen_{540, 960};
  SafeInsets safe_;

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
  bool quit_ = false;
  bool building_ = false;
  int background_ = 0;
};

}  // namespace bt
