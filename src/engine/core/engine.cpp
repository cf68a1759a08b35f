#include "engine/core/engine.h"

#include <algorithm>

#include "engine/anim/camera_shake.h"
#include "engine/anim/particles.h"
#include "engine/anim/tweens.h"
#include "engine/core/camera.h"
#include "engine/core/presenter.h"
#include "engine/physics/body.h"
#include "engine/prefs/preferences.h"
#include "engine/services/ads.h"
#include "engine/services/audio.h"
#include "engine/services/haptics.h"
#include "engine/services/web.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/ui_input.h"

namespace bt {

namespace {
// More catch-up steps than this in one frame would make a slow frame slower still.
constexpr int kMaxFixedStepsPerFrame = 5;
}  // namespace

Engine::Engine(EngineConfig config)
    : EngineAccess(config.logStream, config.diagnosticStream,
                   config.seed ? config.seed : std::random_device{}()),
      uiInput_(std::make_unique<UiInput>()),
      // The focus ring after the passes that move things, so it is drawn where they ended.
      systems_{uiInput_.get(),   tweens_.get(), shake_.get(),
               particles_.get(), bodies_.get(), focus_.get()},
      kept_(std::make_unique<Scene>(*this, "(kept)", -1)),
      scene_(std::make_unique<Scene>(*this, "(none)", -1)) {
  focus_->onFocus([this](Object& control) {
    if (focus_->shown()) announcer_.say(FocusRing::spokenLabel(control));
  });
}

Engine::~Engine() {
  for (FrameSystem* s : systems_) s->sceneUnloaded();
  // Hooks on the way out may spawn; what they leave comes apart too while the engine is whole.
  while (!scene_->roots().empty() || !kept_->roots().empty()) {
    replace(scene_, std::make_unique<Scene>(*this, "(none)", -1));
    replace(kept_, std::make_unique<Scene>(*this, "(kept)", -1));
  }
}

void Engine::replace(std::unique_ptr<Scene>& slot, std::unique_ptr<Scene> next) {
  // The newcomer goes in first, so the hooks the old scene's objects run on their way out still
  // have a scene to look things up in and spawn into.
  std::unique_ptr<Scene> old = std::exchange(slot, std::move(next));
  old.reset();
}

void Engine::setPresenter(Presenter* presenter) {
  presenter_ = presenter;
  particles_->setSeen(presenter != nullptr);
}

void Engine::setPreferences(std::unique_ptr<Preferences> prefs) { prefs_ = std::move(prefs); }
void Engine::setAudio(std::unique_ptr<AudioService> audio) { audio_ = std::move(audio); }

void Engine::setAds(std::unique_ptr<AdService> ads) { replaceSystem(ads_, std::move(ads)); }
void Engine::setHaptics(std::unique_ptr<HapticService> haptics) { haptics_ = std::move(haptics); }

bool Engine::answersBack() const { return UiInput::backControl(*this) != nullptr; }
void Engine::setWeb(std::unique_ptr<WebService> web) { replaceSystem(web_, std::move(web)); }

template <class Service>
void Engine::replaceSystem(std::unique_ptr<Service>& slot, std::unique_ptr<Service> next) {
  if (slot) std::erase(systems_, static_cast<FrameSystem*>(slot.get()));
  slot = std::move(next);
  if (slot) systems_.push_back(slot.get());
}

std::optional<int> Engine::sceneIndex(std::string_view name) const {
  for (std::size_t i = 0; i < sceneList_.size(); ++i)
    if (sceneList_[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

bool Engine::loadScene(std::string_view name) {
  const auto index = sceneIndex(name);
  return index && loadScene(*index);
}

bool Engine::loadScene(int index) {
  if (index < 0 || index >= static_cast<int>(sceneList_.size())) {
    diagnostic("no scene at position " + std::to_string(index));
    return false;
  }
  requestedScene_ = index;
  return true;
}

std::shared_ptr<const SceneLoad> Engine::loadSceneInBackground(int index) {
  auto load = std::make_shared<SceneLoad>();
  load->index_ = index;
  if (index < 0 || index >= static_cast<int>(sceneList_.size())) {
    diagnostic("no scene at position " + std::to_string(index));
    load->done_ = load->cancelled_ = true;
    return load;
  }
  if (backgroundLoad_) {
    backgroundLoad_->done_ = backgroundLoad_->cancelled_ = true;
    backgroundFinished();
  }
  load->started_ = time_.realNow();
  backgroundLoad_ = load;
  backgroundStarted();
  return load;
}

void Engine::advanceBackgroundLoad() {
  if (!backgroundLoad_ || requestedScene_) return;
  SceneLoad& load = *backgroundLoad_;
  const double t = (time_.realNow() - load.started_) / SceneLoad::kReadySeconds;
  load.progress_ = static_cast<float>(std::min(1.0, t)) * SceneLoad::kReadyProgress;
  if (t >= 1) requestedScene_ = load.index_;
}

void Engine::applySceneRequest() {
  if (!requestedScene_) return;
  const int index = *requestedScene_;
  requestedScene_.reset();
  if (backgroundLoad_) {
    // Whatever opens now ends the background load: it either arrived or was overtaken.
    backgroundLoad_->done_ = true;
    backgroundLoad_->cancelled_ = backgroundLoad_->index_ != index;
    backgroundLoad_.reset();
    backgroundFinished();
  }
  for (FrameSystem* s : systems_) s->sceneUnloaded();
  replace(scene_, std::make_unique<Scene>(*this, "(none)", -1));
  fixedAccumulator_ = 0;
  const SceneEntry& entry = sceneList_[static_cast<std::size_t>(index)];
  replace(scene_, std::make_unique<Scene>(*this, entry.name, index));
  building_ = true;
  entry.build(*scene_);
  building_ = false;
  wakeAll();
}

Object* Engine::findIn(const Scene& s, std::string_view path, bool includeInactive) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  auto match = [&](Object& o) -> Object* {
    if (o.name() != first) return nullptr;
    Object* candidate = slash == std::string_view::npos ? &o : o.findChild(path.substr(slash + 1));
    return candidate && (includeInactive || candidate->activeInHierarchy()) ? candidate : nullptr;
  };
  for (const auto& r : s.roots())
    if (Object* hit = firstIn(*r, match)) return hit;
  return nullptr;
}

Object* Engine::find(std::string_view nameOrPath, bool includeInactive) const {
  if (Object* o = findIn(*scene_, nameOrPath, includeInactive)) return o;
  return findIn(*kept_, nameOrPath, includeInactive);
}

Object* Engine::findWithTag(std::string_view tag) const {
  return firstObject(
      [&](Object& o) -> Object* { return o.tag() == tag && o.activeInHierarchy() ? &o : nullptr; });
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> all;
  forEachObject([&](Object& o) {
    if (o.tag() == tag && o.activeInHierarchy()) all.push_back(&o);
  });
  return all;
}

Camera* Engine::mainCamera() const {
  if (mainCameraKnown_) return mainCamera_;
  Camera* found = nullptr;
  firstObject([&](Object& o) -> Object* {
    if (o.tag() != "MainCamera" || !o.activeInHierarchy()) return nullptr;
    if (auto* c = o.get<Camera>(); c && c->enabled()) found = c;
    return found ? &o : nullptr;
  });
  mainCamera_ = found;
  mainCameraKnown_ = true;
  return found;
}

Object& Engine::spawn(const Template& what, Vec3 position, Vec3 euler) {
  Object& o = scene_->create("(spawned)");
  what(o);
  o.transform().setLocalPosition(position);
  o.transform().setLocalEuler(euler);
  if (!building_) wakePending();
  return o;
}

void Engine::destroy(Object& object, float seconds) {
  if (object.destroyed()) return;
  if (seconds > 0) {
    timedDestroys_.push_back({&object, time_.now() + seconds});
    return;
  }
  object.destroyed_ = true;
  doomed_.push_back(&object);
  cameraCandidatesChanged();
}

void Engine::keepAcrossScenes(Object& root) {
  if (root.parent()) {
    diagnostic("only a root object can be kept across scenes: " + root.name());
    return;
  }
  if (auto owned = scene_->release(root)) kept_->adopt(std::move(owned));
  cameraCandidatesChanged();
}

void Engine::registerBehaviour(Behaviour& b) {
  behaviours_.push_back(&b);
  fresh_.push_back(&b);
}

void Engine::wake(Behaviour& b) {
  if (building_ || b.object().destroyed() || !b.object().activeInHierarchy()) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    b.awake();
  }
  if (b.enabled() && !b.live_ && b.object().activeInHierarchy()) {
    setLive(b, true);
    b.onEnable();
  }
}

void Engine::setLive(Behaviour& b, bool live) {
  b.live_ = live;
  if (!b.started_) live ? ++awaitingStart_ : --awaitingStart_;
}

void Engine::wakeAll() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && (!b->awoken_ || (!b->live_ && b->enabled()))) wake(*b);
  }
  fresh_.clear();
}

// Only behaviours added since the last call can be waiting: outside a scene's build, turning a
// behaviour on or its object active wakes it there and then, and a build ends with wakeAll.
void Engine::wakePending() {
  for (std::size_t i = 0; i < fresh_.size(); ++i)
    if (Behaviour* b = fresh_[i]) wake(*b);
  fresh_.clear();
}

void Engine::behaviourEnabledChanged(Behaviour& b) {
  if (!b.object().activeInHierarchy()) return;
  if (b.enabled()) {
    wake(b);
  } else if (b.live_) {
    setLive(b, false);
    b.onDisable();
  }
}

// The hooks these walks run may add components and children, which moves the lists under
// them: they go by position and take what was added along.
void Engine::activityChanged(Object& root, bool nowActive) {
  cameraCandidatesChanged();
  auto apply = [&](auto& self, Object& o) -> void {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Behaviour* b = o.components_[i]->behaviour();
      if (!b) continue;
      if (nowActive) {
        wake(*b);
      } else if (b->live_) {
        setLive(*b, false);
        b->onDisable();
      }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i)
      if (Object& child = *o.children_[i]; child.activeSelf()) self(self, child);
  };
  apply(apply, root);
}

void Engine::objectDying(Object& o) {
  // From here on it is gone for everyone: a hook it runs on the way out (one that spawns, say)
  // must not wake it again, and nothing finds it or destroys it twice.
  o.destroyed_ = true;
  cameraCandidatesChanged();
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Behaviour* b = o.components_[i]->behaviour();
    if (!b) continue;
    if (b->live_) {
      setLive(*b, false);
      b->onDisable();
    }
    if (b->awoken_) b->onDestroy();
    scheduler_.cancel(*b);
    std::replace(fresh_.begin(), fresh_.end(), b, static_cast<Behaviour*>(nullptr));
    if (auto it = std::find(behaviours_.begin(), behaviours_.end(), b); it != behaviours_.end()) {
      *it = nullptr;
      ++deadBehaviours_;
    }
  }
  for (FrameSystem* s : systems_) s->objectDestroyed(o);
  std::replace(doomed_.begin(), doomed_.end(), &o, static_cast<Object*>(nullptr));
  std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return t.object == &o; });
}

void Engine::fixedSteps() {
  fixedAccumulator_ += time_.deltaTime();
  int steps = 0;
  while (fixedAccumulator_ >= time_.fixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= time_.fixedDeltaTime();
    ++steps;
    time_.setInFixedStep(true);
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->fixedUpdates_ && b->live_ && b->started_) b->fixedUpdate();
    }
    for (FrameSystem* s : systems_) s->fixedStep(*this);
    time_.setInFixedStep(false);
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
}

void Engine::updatePass() {
  const std::size_t n = behaviours_.size();
  // Most frames start nobody, and then the walk is skipped.
  for (std::size_t i = 0; i < n && awaitingStart_ > 0; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->live_ && !b->started_) {
      b->started_ = true;
      --awaitingStart_;
      b->start();
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->updates_ && b->live_ && b->started_) b->update();
  }
}

void Engine::destroyNow(Object& o) {
  if (Object* parent = o.parent()) {
    // Out of the list first: the hooks of its death may walk the tree it leaves.
    parent->release(o).reset();
    return;
  }
  if (!scene_->release(o)) kept_->release(o);
}

void Engine::endOfFrame() {
  const double now = time_.now();
  for (std::size_t k = 0; k < timedDestroys_.size();) {
    if (timedDestroys_[k].due <= now) {
      Object* o = timedDestroys_[k].object;
      timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(k));
      destroy(*o);
    } else {
      ++k;
    }
  }
  for (std::size_t k = 0; k < doomed_.size(); ++k)
    if (Object* o = doomed_[k]) destroyNow(*o);
  doomed_.clear();
  if (deadBehaviours_) {
    std::erase(behaviours_, nullptr);
    deadBehaviours_ = 0;
  }
  advanceBackgroundLoad();
  applySceneRequest();
  savePreferences();
}

void Engine::savePreferences() {
  if (prefs_->dirty()) prefs_->save();
}

void Engine::frame(double realSeconds) {
  time_.beginFrame(realSeconds);
  scheduler_.setClock(time_.now(), time_.frameCount());
  wakePending();
  for (FrameSystem* s : systems_) s->beforeUpdate(*this);
  fixedSteps();
  updatePass();
  scheduler_.run();
  for (FrameSystem* s : systems_) s->advance(*this);
  if (presenter_) {
    // What the frame changed goes to the disk now: its sync, which takes milliseconds, overlaps
    // the drawing, and the save at the frame's end only waits for what is left of it.
    prefs_->beginSave();
    presenter_->present(*this);
  }
  endOfFrame();
  input_.endFrame();
}

}  // namespace bt
