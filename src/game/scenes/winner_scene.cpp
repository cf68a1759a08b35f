#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/builders.h"
#include "game/presentation/AnimLvWin.h"
#include "game/match/WhoStartFirstRandomScript.h"
#include "game/match/arena_table.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/settings/pref_keys.h"

namespace bt {

void buildWinner(Scene& scene, GameState& state, int arena) {
  scene.create("AnimLv" + std::to_string(arena) + "Win").add<AnimLvWin>();
  scene.create("OpenerDraw").add<WhoStartFirstRandomScript>(state);
  Engine& engine = scene.engine();
  const BoardRecord& board = state.board(arena);
  Object& canvas = ui::canvas(scene);
  ui::panel(canvas, "WinBox", {{0, 80}, {900, 700}}, style::kMenuBackground);
  ui::text(canvas, "TextWinner", {{0, 220}, {860, 200}},
           engine.prefs().getText(keys::kCurrentWinner, ""), 120, style::kTitle);
  ui::text(canvas, "WinX", {{0, 20}, {860, 100}}, "X: " + std::to_string(board.scoreX), 80);
  ui::text(canvas, "WinO", {{0, -80}, {860, 100}}, "O: " + std::to_string(board.scoreO), 80);
  const std::string replay(arenaRules(arena).scene);
  ui::button(canvas, "BackButton", {{-220, -500}, {380, 150}}, "AGAIN")
      .onClick([&engine, replay] { engine.loadScene(replay); });
  ui::button(canvas, "ExitButton", {{220, -500}, {380, 150}}, "MENU", style::kQuietButton)
      .onClick([&engine] { engine.loadScene("Menu"); });
}

}  // namespace bt
