#include "engine/ui/builders.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/settings/Back.h"

namespace bt {

void buildSettingsMenu(Scene& scene, GameState&) {
  Object& canvas = ui::canvas(scene);
  ui::panel(canvas, "Background", {{0, 0}, {1080, 1920}}, style::kMenuBackground);
  ui::text(canvas, "GraphicsTitle", {{0, 600}, {1000, 160}}, "SETTINGS", 110, style::kTitle);
  auto& back = canvas.createChild("BackHandler").add<Back>();
  ui::button(canvas, "BackButton", {{110, -110}, {160, 160}, {-1, 1}}, "<", style::kBackButton)
      .bind(back, "GoToMainMenu");
}

void buildNoConnections(Scene& scene, GameState&) {
  Object& canvas = ui::canvas(scene);
  ui::panel(canvas, "Background", {{0, 0}, {1080, 1920}}, style::kMenuBackground);
  ui::text(canvas, "Message", {{0, 200}, {1000, 300}}, "NO CONNECTION", 100, style::kTitle);
  auto& back = canvas.createChild("BackHandler").add<Back>();
  ui::button(canvas, "MenuButton", {{0, -300}, {480, 150}}, "MENU").bind(back, "GoToMainMenu");
}

}  // namespace bt
