#pragma once
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "game/game_state.h"

namespace bt {

class Text;

// Shows the coins a result screen pays arriving: once the card has dropped in, a "+N" springs up
// on it and coins fly from there into the wallet, whose digits count up as each one lands. The
// balance itself is saved when the rewards pay; only the digits the player reads wait for the
// coins, on a copy laid over the wallet's own text while they count.
class CoinHarvest : public Behaviour {
 public:
  static constexpr float kStartSeconds = 1.4f;  // the card and the headline have landed
  static constexpr float kFlightSeconds = 0.55f;
  static constexpr float kCoinGap = 0.09f;  // between two coins leaving
  static constexpr int kMostCoins = 8;

  explicit CoinHarvest(GameState& state) : state_(state) {}
  void start() override;
  void update() override;

  // Scene content.
  Handle<Object> canvas;    // where the coins fly
  Handle<Text> walletText;  // the wallet's coin digits, which the count stands in for
  Vec2 from{};              // on the canvas, counted from its centre
  Vec2 walletAnchor{1, 1};  // the wallet's corner, and its coin counted from there
  Vec2 walletCoin{};

 private:
  struct Flyer {
    Handle<Object> object;
    float wait;  // seconds before it leaves
    float t = 0;
    float value;
  };
  void launch(float gain);
  void fly(float dt);
  void show();
  Vec2 fromCorner() const;

  GameState& state_;
  Handle<Text> tally_;
  std::optional<float> known_;  // the balance last seen
  float counted_ = 0;           // what the digits show while coins fly
  float pending_ = 0;           // paid and not yet sent flying
  float elapsed_ = 0;
  std::vector<Flyer> flyers_;
};

}  // namespace bt
