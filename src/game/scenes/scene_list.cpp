#include "game/scenes/scene_list.h"

#include <cctype>
#include <functional>

#include "engine/core/engine_access.h"
#include "engine/core/scene.h"
#include "game/arenas/catalogue.h"

namespace bt {

namespace {

// A scene that says its name to a screen reader as it opens.
SceneEntry spoken(std::string name, std::string title, std::function<void(Scene&)> build) {
  return {std::move(name), [title = std::move(title), build = std::move(build)](Scene& s) {
            build(s);
            s.engine().announcer().say(title);
          }};
}

}  // namespace

std::vector<SceneEntry> makeSceneList(GameState& state) {
  std::vector<SceneEntry> list;
  list.push_back(spoken("Menu", "Main menu", [&state](Scene& s) { buildMenu(s, state); }));
  list.push_back(
      spoken("LevelSelect", "Choose an arena", [&state](Scene& s) { buildLevelSelect(s, state); }));
  for (const Arena& arena : kArenas) {
    const ArenaRules& rules = arena.rules;
    const int n = rules.number;
    std::string name(arena.card.title);  // "CLASSIC" read as a word, not spelt out
    for (std::size_t k = 1; k < name.size(); ++k)
      name[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[k])));
    const std::string title = "Arena " + std::to_string(n) + ", " + name;
    list.push_back(spoken(std::string(rules.scene), title,
                          [&state, n](Scene& s) { buildArena(s, state, n); }));
    list.push_back(spoken(std::string(rules.winnerScene), "Result of " + title,
                          [&state, n](Scene& s) { buildWinner(s, state, n); }));
  }
  list.push_back(
      spoken("SettingsMenu", "Settings", [&state](Scene& s) { buildSettingsMenu(s, state); }));
  list.push_back(spoken("NoConnections", "No connection",
                        [&state](Scene& s) { buildNoConnections(s, state); }));
  return list;
}

}  // namespace bt
