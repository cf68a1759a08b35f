#pragma once
#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/services/ads.h"
#include "engine/services/audio.h"
#include "engine/ui/widgets.h"
#include "game/game_state.h"
#include "game/scenes/scene_list.h"
#include "support/services.h"

namespace bt::testing {

// The whole game on an engine of its own, with the log kept and no connectivity check.
struct Game {
  Game() {
    test::provideServices(engine);
    engine.log().keepLines(true);
    engine.setSceneList(makeSceneList(state));
  }
  void open(const std::string& scene) {
    engine.loadScene(scene);
    engine.applySceneRequest();
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) engine.frame(1.0 / 60);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  Preferences& prefs() { return engine.prefs(); }
  float coins() { return prefs().getFloat("Coins", 0); }
  Object* find(const std::string& name) { return engine.find(name, true); }
  bool active(const std::string& name) {
    Object* o = find(name);
    return o && o->activeInHierarchy();
  }
  std::string text(const std::string& name) {
    Object* o = find(name);
    auto* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "(no text)";
  }
  void click(const std::string& name) {
    Object* o = engine.find(name);
    ASSERT_NE(o, nullptr) << name;
    o->get<Button>()->click();
    engine.settle();
  }
  bool logged(const std::string& line) {
    const auto& lines = engine.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  long countLogged(const std::string& line) {
    const auto& lines = engine.log().lines();
    return std::count(lines.begin(), lines.end(), line);
  }
  bool played(const std::string& clip) {
    const auto& all = static_cast<RecordingAudio&>(engine.audio()).played();
    return std::any_of(all.begin(), all.end(), [&](const auto& p) { return p.clip == clip; });
  }
  // Lets the advert service fill: one second after initialising.
  void readyAdverts() {
    engine.ads().initialise();
    seconds(1.1);
  }

  // The state outlives the engine, whose teardown runs hooks that still reach it.
  std::ostringstream out;
  GameState state;
  Engine engine{EngineConfig{&out, nullptr, 7}};
};

}  // namespace bt::testing
