#pragma once
// The game's scene list on an engine of the test's own: the game log kept and written nowhere,
// silent recorded audio, adverts that fill, preferences in memory and no connectivity check,
// stepped at 60 frames a second. A test holds a Game, or a suite takes GameTest as its fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/services/ads.h"
#include "engine/services/audio.h"
#include "engine/ui/widgets.h"
#include "game/game_content.h"
#include "game/game_state.h"
#include "game/scenes/scene_list.h"
#include "support/services.h"

namespace bt::test {

class Game {
 public:
  static constexpr double kFrame = 1.0 / 60;

  Game() {
    engine.log().keepLines(true);
    audio = &provideServices(engine);
    offerGameContent(engine);
    engine.setSceneList(makeSceneList(state));
  }

  // Adverts that never fill, for what the game does without them.
  void withoutAdvertFill() { audio = &provideServices(engine, false); }
  // Lets the advert service fill: one second after initialising.
  void readyAdverts() {
    engine.ads().initialise();
    seconds(1.1);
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
  // Runs `s` seconds of frames from now.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Runs frames until `s` seconds of game time have passed since the scene started.
  void runUntil(double s) {
    while (engine.time().now() - started < s - 1e-6) engine.frame(kFrame);
  }

  // Also an inactive object; null when there is none.
  Object* find(std::string_view name) { return engine.find(name, true); }
  // An object the test cannot go on without: its absence ends the test with a failure.
  Object& object(std::string_view name) {
    Object* o = find(name);
    if (!o)
      throw std::runtime_error("no object " + std::string(name) + " in " + engine.scene().name());
    return *o;
  }
  template <class T>
  T& component(std::string_view name) {
    T* c = object(name).get<T>();
    if (!c) throw std::runtime_error(std::string(name) + " lacks the component");
    return *c;
  }
  bool active(std::string_view name) {
    Object* o = find(name);
    return o && o->activeInHierarchy();
  }
  std::string text(std::string_view name) {
    Object* o = find(name);
    auto* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "(no text)";
  }
  // Presses and releases a control the player could press, as the script's click does, then
  // finishes the frame's work.
  void click(std::string_view name) {
    Button& b = component<Button>(name);
    ASSERT_TRUE(b.clickable()) << name;
    b.click();
    engine.settle();
  }

  Preferences& prefs() { return engine.prefs(); }
  float coins() { return prefs().getFloat("Coins", 0); }
  const std::vector<std::string>& log() { return engine.log().lines(); }
  bool logged(std::string_view line) {
    return std::find(log().begin(), log().end(), line) != log().end();
  }
  long countLogged(std::string_view line) { return std::count(log().begin(), log().end(), line); }
  long played(std::string_view clip) const { return audio->timesPlayed(clip); }

  // The state outlives the engine, whose teardown runs hooks that still reach it.
  GameState state;
  Engine engine{EngineConfig{nullptr, nullptr, 7}};
  RecordingAudio* audio = nullptr;  // the engine's; withoutAdvertFill gives it a new one
  double started = 0;
};

class GameTest : public ::testing::Test, public Game {};

}  // namespace bt::test
