#include "engine/core/engine.h"
#include "engine/ui/builders.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/settings/DefaultSettingsScript.h"
#include "game/settings/IsNewGame.h"

namespace bt {

void buildMenu(Scene& scene, GameState& state) {
  Object& settings = scene.create("GameSettings");
  auto& defaults = settings.add<DefaultSettingsScript>(state);
  settings.add<IsNewGame>();

  Object& canvas = ui::canvas(scene);
  ui::panel(canvas, "Background", {{0, 0}, {1080, 1920}}, style::kMenuBackground);
  ui::text(canvas, "Title", {{0, 560}, {1000, 220}}, "BLOCKTOE", 170, style::kTitle);
  Engine& engine = scene.engine();
  Button& vsCpu = ui::button(canvas, "VsCpuButton", {{0, 120}, {640, 150}}, "VS CPU");
  vsCpu.bind(defaults, "GameMode_CPU");
  vsCpu.onClick([&engine] { engine.loadScene("LevelSelect"); });
  Button& vs2p = ui::button(canvas, "Vs2PButton", {{0, -80}, {640, 150}}, "2 PLAYERS");
  vs2p.bind(defaults, "GameMode_2P");
  vs2p.onClick([&engine] { engine.loadScene("LevelSelect"); });
  Button& fresh = ui::button(canvas, "NewGameButton", {{-170, -300}, {300, 110}}, "NEW");
  fresh.bind(defaults, "StartNewGame");
  Button& resume = ui::button(canvas, "ContinueButton", {{170, -300}, {300, 110}}, "CONTINUE");
  resume.bind(defaults, "Continue_Game");
  Button& quit = ui::button(canvas, "QuitButton", {{0, -520}, {400, 110}}, "QUIT",
                            style::kQuietButton);
  quit.onClick([&engine] { engine.requestQuit(); });
}

}  // namespace bt
