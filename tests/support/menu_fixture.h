#pragma once
// The game's scene list on an engine of the test's own, with the game log kept, silent recorded
// audio and preferences in memory, stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/components.h"
#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/services/audio.h"
#include "engine/ui/widgets.h"
#include "game/game_state.h"
#include "game/scenes/scene_list.h"
#include "support/services.h"

namespace bt::test {

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  MenuFixture() : engine(EngineConfig{nullptr, nullptr, 7}) {
    engine.log().keepLines(true);
    audio = &provideServices(engine);
    engine.setSceneList(makeSceneList(state));
  }

  // Opens a scene and runs its first frame, where its behaviours start; game time counts from
  // that frame on.
  void open(std::string_view scene) {
    ASSERT_TRUE(engine.loadScene(scene)) << scene;
    engine.applySceneRequest();
    engine.frame(kFrame);
    started = engine.time().now();
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) engine.frame(kFrame);
  }
  // Runs frames until `seconds` of game time have passed since the scene started.
  void runUntil(double seconds) {
    while (engine.time().now() - started < seconds - 1e-6) engine.frame(kFrame);
  }

  Object& object(std::string_view name) {
    Object* o = engine.find(name, true);
    if (!o) ADD_FAILURE() << "no object " << name << " in " << engine.scene().name();
    return *o;
  }
  template <class T>
  T& component(std::string_view name) {
    T* c = object(name).get<T>();
    if (!c) ADD_FAILURE() << name << " lacks the component";
    return *c;
  }
  // Presses and releases a control as the script's click does, then finishes the frame's work.
  void click(std::string_view name) {
    Button& b = component<Button>(name);
    ASSERT_TRUE(b.clickable()) << name;
    b.click();
    engine.settle();
  }
  const std::vector<std::string>& log() { return engine.log().lines(); }
  bool logged(std::string_view line) {
    return std::find(log().begin(), log().end(), line) != log().end();
  }
  long played(std::string_view clip) const {
    return std::count_if(audio->played().begin(), audio->played().end(),
                         [&](const RecordingAudio::Played& p) { return p.clip == clip; });
  }

  GameState state;
  Engine engine;
  RecordingAudio* audio = nullptr;
  double started = 0;
};

}  // namespace bt::test
