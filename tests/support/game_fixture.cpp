/*
 * Runs the game's own scenes under test: the constructor gives an engine its services, content and
 * scene list, open() then switches to a scene, and frames() and click() drive it from there.
 */
#include "support/game_fixture.h"

#include "engine/core/engine.h"
#include "game/game_content.h"
#include "game/scenes/scene_list.h"
#include "support/services.h"

namespace bt::test {

Game::Game()
    : runner_(std::make_unique<Engine>(EngineConfig{nullptr, nullptr, 7})), engine(*runner_) {
  engine.log().keepLines(true);
  audio = &provideServices(*runner_);
  offerGameContent(*runner_);
  runner_->setSceneList(makeSceneList(state));
}

Game::~Game() = default;

void Game::withoutAdvertFill() { audio = &provideServices(*runner_, false); }

void Game::open(std::string_view scene) {
  // A failed ASSERT leaves only this function, so the calling test goes on, with `started`
  // unchanged.
  ASSERT_TRUE(engine.loadScene(scene)) << scene;
  runner_->applySceneRequest();
  runner_->frame(kFrame);
  started = engine.time().now();
}

void Game::frames(int n) {
  for (int k = 0; k < n; ++k) runner_->frame(kFrame);
}

void Game::resize(Vec2 pixels) { runner_->setScreenSize(pixels); }

void Game::click(std::string_view name) {
  Button& b = component<Button>(name);
  ASSERT_TRUE(b.clickable()) << name;
  b.click();
  runner_->settle();
}

}  // namespace bt::test
