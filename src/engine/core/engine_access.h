#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/motion_settings.h"
#include "engine/core/object_template.h"
#include "engine/core/quality.h"
#include "engine/core/random.h"
#include "engine/core/screen_frame.h"
#include "engine/core/time.h"
#include "engine/core/wording.h"
#include "engine/services/announcer.h"

namespace bt {

class Object;
class Scene;
class SceneLoad;
class Camera;
class Presenter;
class Preferences;
class Tweens;
class CameraShake;
class Particles;
class Bodies;
class FocusRing;
class AudioService;
class HapticService;
class AdService;
class WebService;

// What a behaviour, a scene's builder or a frame pass may ask of the run: its time, input, log
// and services, the objects of the open scene, and scene changes. The engine is the only kind
// there is; what runs the frames and wires the services is its own, so a change there rebuilds
// only the code that runs an engine.
class EngineAccess {
 public:
  EngineAccess(const EngineAccess&) = delete;
  EngineAccess& operator=(const EngineAccess&) = delete;

  Time& time() { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  QualitySettings& quality() { return quality_; }
  MotionSettings& motion() { return motion_; }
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
  // The clip every control plays as it is pressed; none until the game names one.
  const std::string& controlClick() const { return controlClick_; }
  // False on the headless runner, where what only shows is not worked out.
  bool drawsFrames() const { return presenter_ != nullptr; }
  // A picture a Snapshot asked for, drawn once and kept for the rest of the run.
  bool holdsPicture(std::string_view name) const;

  // The engine's own diagnostics, on standard error, prefixed "blocktoe: ".
  void diagnostic(std::string_view message);

  Vec2 screenSize() const { return screen_; }
  // The window's notch and home-indicator bands, which the overlay keeps its controls out of.
  SafeInsets safeInsets() const { return safe_; }
  ScreenFrame screenFrame() const { return {screen_, safe_}; }

  // Scenes.
  virtual std::optional<int> sceneIndex(std::string_view name) const = 0;
  // Opens a scene at the end of this frame; false (and nothing happens) for an unknown scene.
  virtual bool loadScene(std::string_view name) = 0;
  virtual bool loadScene(int index) = 0;
  // Opens a scene over the next frames, with progress to show; see SceneLoad. An unknown
  // position gives a load that is cancelled at once.
  virtual std::shared_ptr<const SceneLoad> loadSceneInBackground(int index) = 0;
  virtual Scene& scene() = 0;

  // Objects.
  virtual Object* find(std::string_view nameOrPath, bool includeInactive = false) const = 0;
  virtual Object* findWithTag(std::string_view tag) const = 0;
  virtual std::vector<Object*> findAllWithTag(std::string_view tag) const = 0;
  virtual Camera* mainCamera() const = 0;
  // Every live object, kept ones first, each before its children.
  virtual void forEachObject(const std::function<void(Object&)>& f) const = 0;
  virtual Object& spawn(const Template& what, Vec3 position, Vec3 euler = {}) = 0;
  // Destroys the object at the end of this frame, or `seconds` of game time from now.
  virtual void destroy(Object& object, float seconds = 0) = 0;
  // Moves a root object out of the scene so that scene changes leave it alone.
  virtual void keepAcrossScenes(Object& root) = 0;

  // Background work (web requests, scene loads) that the runner waits for before it stops.
  void backgroundStarted() { ++background_; }
  void backgroundFinished() { --background_; }
  int backgroundOperations() const { return background_; }

  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  friend class Engine;
  EngineAccess(std::ostream* logStream, std::ostream* diagnostics, std::uint64_t seed);
  virtual ~EngineAccess();

  int background_ = 0;
  bool quit_ = false;
  Time time_;
  Log log_;
  Random random_;
  Input input_;
  Announcer announcer_;
  Wording wording_;
  QualitySettings quality_;
  MotionSettings motion_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<AudioService> audio_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<HapticService> haptics_;
  std::unique_ptr<WebService> web_;
  Presenter* presenter_ = nullptr;
  std::ostream* diagnostics_;
  std::string controlClick_;
  // Held by pointer so that a change to one of these passes rebuilds only its users.
  std::unique_ptr<FocusRing> focus_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<CameraShake> shake_;
  std::unique_ptr<Particles> particles_;
  std::unique_ptr<Bodies> bodies_;
  Vec2 screen_{540, 960};
  SafeInsets safe_;
};

}  // namespace bt
