#include "engine/core/engine.h"
#include "engine/ui/builders.h"
#include "game/match/WhoStartFirstRandomScript.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/settings/Back.h"

namespace bt {

void buildLevelSelect(Scene& scene, GameState& state) {
  scene.create("OpenerDraw").add<WhoStartFirstRandomScript>(state);
  Object& canvas = ui::canvas(scene);
  ui::panel(canvas, "Background", {{0, 0}, {1080, 1920}}, style::kMenuBackground);
  ui::text(canvas, "Title", {{0, 500}, {1000, 160}}, "CHOOSE ARENA", 110, style::kTitle);
  Engine& engine = scene.engine();
  Button& play = ui::button(canvas, "PlayButton", {{0, 0}, {560, 170}}, "PLAY");
  play.onClick([&engine, &state] {
    engine.loadScene(state.settings.mappa >= 2 ? state.settings.mappa : 2);
  });
  Object& back = canvas.createChild("BackHandler");
  auto& goBack = back.add<Back>();
  ui::button(canvas, "BackButton", {{110, -110}, {160, 160}, {-1, 1}}, "<", style::kBackButton)
      .bind(goBack, "GoToMainMenu");
}

}  // namespace bt
