#pragma once
#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

class Animator;
class Slider;
class Text;

// The loading screen: opens the selected arena in the background behind a transition, with the
// progress on a bar and as a percentage.
class LevelLoader : public Behaviour {
 public:
  explicit LevelLoader(GameState& state) : state_(state) {}
  std::span<const Operation> operations() const override;

  void LoadLevel();
  Sequence LoadAsynchronously();

  // Scene content.
  Handle<Object> loadingScene;
  Handle<Slider> slider;
  Handle<Text> progressText;
  Handle<Animator> transition;

 private:
  int arenaScene();

  GameState& state_;
  bool loading_ = false;
};

// What the bar and the text show at a load progress: the bar is full at 0.9.
struct LoadingShown {
  float bar;
  std::string text;
};
LoadingShown loadingShown(float progress);

}  // namespace bt
