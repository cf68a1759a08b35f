// Every image of every screen names a shape the renderer draws: a misspelt icon would quietly
// come out as a plain rounded panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/sprite.h"
#include "game/settings/DisableMusic.h"
#include "support/game_fixture.h"

namespace bt {
namespace {

constexpr const char* kScenes[] = {"Menu",     "LevelSelect", "SettingsMenu", "NoConnections",
                                   "Level_03", "Lv1_Winner",  "Lv5_Winner"};

TEST(Sprites, EveryImageOfEveryScreenIsADrawnShape) {
  for (const char* scene : kScenes) {
    test::Game game;
    game.open(scene);
    game.engine.forEachObject([&](Object& o) {
      const auto* image = o.get<Image>();
      if (!image) return;
      EXPECT_TRUE(image->sprite.known())
          << o.name() << " on " << scene << ": \"" << image->sprite.name() << "\"";
    });
  }
}

TEST(Sprites, TheSoundSwitchHasADrawnIconForEachState) {
  test::Game game;
  game.open("SettingsMenu");
  const auto& sound = game.component<DisableMusic>("Settings");
  EXPECT_TRUE(Sprite(sound.audioOnSprite).known());
  EXPECT_TRUE(Sprite(sound.audioOffSprite).known());
  EXPECT_NE(sound.audioOnSprite, sound.audioOffSprite);
}

}  // namespace
}  // namespace bt
