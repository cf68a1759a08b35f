#pragma once
// The game's scene list on an engine of the test's own: the game log kept and written nowhere,
// silent recorded audio, adverts that fill, preferences in memory and no connectivity check,
// stepped at 60 frames a second. A test holds a Game, or a suite takes GameTest as its fixture.
// The game's code sees the engine as EngineAccess, and so do the tests; a test that reaches
// for what runs the frames includes engine.h and asks runner().
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/prefs/preferences.h"
#include "engine/services/ads.h"
#include "engine/services/audio.h"
#include "engine/ui/widgets.h"
#include "game/game_state.h"

namespace bt {
class Engine;
}

namespace bt::test {

class Game {
 public:
  static constexpr double kFrame = 1.0 / 60;

  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Adverts that never fill, for what the game does without them.
  void withoutAdvertFill();
  // Lets the advert service fill: one second after initialising.
  void readyAdverts() {
    engine.ads().initialise();
    seconds(1.1);
  }

  // Opens a scene and runs its first frame, where its behaviours start; game time counts from
  // that frame on.
  void open(std::string_view scene);
  void frames(int n);
  // Runs `s` seconds of frames from now.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Runs frames until `s` seconds of game time have passed since the scene started.
  void runUntil(double s) {
    while (engine.time().now() - started < s - 1e-6) frames(1);
  }
  // The window's size from the next frame on, as a resized window gives it.
  void resize(Vec2 pixels);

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
  void click(std::string_view name);

  Preferences& prefs() { return engine.prefs(); }
  float coins() { return prefs().getFloat("Coins", 0); }
  const std::vector<std::string>& log() { return engine.log().lines(); }
  bool logged(std::string_view line) {
    return std::find(log().begin(), log().end(), line) != log().end();
  }
  long countLogged(std::string_view line) { return std::count(log().begin(), log().end(), line); }
  long played(std::string_view clip) const { return audio->timesPlayed(clip); }

  // The engine with what runs its frames; complete where the test includes engine.h.
  Engine& runner() { return *runner_; }

  // The state outlives the engine, whose teardown runs hooks that still reach it.
  GameState state;

 private:
  std::unique_ptr<Engine> runner_;

 public:
  EngineAccess& engine;
  RecordingAudio* audio = nullptr;  // the engine's; withoutAdvertFill gives it a new one
  double started = 0;
};

class GameTest : public ::testing::Test, public Game {};

}  // namespace bt::test
