#pragma once
#include <functional>

#include "engine/core/behaviour.h"
#include "game/game_state.h"

namespace bt {

// The connectivity check: one download of the probe address when its object is first created.
// The object lives across scenes, so a run checks once, until the no-connection screen destroys
// it and the menu makes a new one. A failure sends the player to the no-connection screen from
// wherever they are. An empty probe address switches the check off.
class CheckConnections : public Behaviour {
 public:
  static constexpr const char* kTag = "checkinternet";

  explicit CheckConnections(GameState& state) : state_(state) {}
  void awake() override;

  Sequence checkInternetConnection(std::function<void(bool)> action);

 private:
  void reportResult(bool connected);

  GameState& state_;
  std::string failure_;
};

}  // namespace bt
