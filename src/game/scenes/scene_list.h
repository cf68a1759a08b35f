#pragma once
#include <vector>

#include "engine/core/scene.h"
#include "game/game_state.h"

namespace bt {

// The game's scenes in their fixed order: Menu 0, LevelSelect 1, Level_0N at 2N with its winner
// screen after it, SettingsMenu 12, NoConnections 13.
std::vector<SceneEntry> makeSceneList(GameState& state);

void buildMenu(Scene& scene, GameState& state);
void buildLevelSelect(Scene& scene, GameState& state);
void buildArena(Scene& scene, GameState& state, int arena);
void buildWinner(Scene& scene, GameState& state, int arena);
void buildSettingsMenu(Scene& scene, GameState& state);
void buildNoConnections(Scene& scene, GameState& state);

}  // namespace bt
