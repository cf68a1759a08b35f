/*
 * Pairs each scene's name with a callback that builds it, in the order that fixes the scene's
 * number.
 */
#include "game/scenes/scene_list.h"

#include "game/arenas/catalogue.h"

namespace bt {

// The callbacks hold state by reference, so it must outlive the list; n is copied because it ends
// with its loop pass.
std::vector<SceneEntry> makeSceneList(GameState& state) {
  std::vector<SceneEntry> list;
  list.push_back({"Menu", [&state](Scene& s) { buildMenu(s, state); }});
  list.push_back({"LevelSelect", [&state](Scene& s) { buildLevelSelect(s, state); }});
  for (const Arena& arena : kArenas) {
    const ArenaRules& rules = arena.rules;
    const int n = rules.number;
    list.push_back({std::string(rules.scene), [&state, n](Scene& s) { buildArena(s, state, n); }});
    list.push_back(
        {std::string(rules.winnerScene), [&state, n](Scene& s) { buildWinner(s, state, n); }});
  }
  list.push_back({"SettingsMenu", [&state](Scene& s) { buildSettingsMenu(s, state); }});
  list.push_back({"NoConnections", [&state](Scene& s) { buildNoConnections(s, state); }});
  return list;
}

}  // namespace bt
