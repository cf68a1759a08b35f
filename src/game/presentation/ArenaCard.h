#pragma once
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game/game_state.h"

namespace bt {

class Button;
class Text;

// How one arena's card in the chooser answers the player: its button says what a press will do
// (unlock, select, or that the arena is the chosen one) in a colour that reads on any card; a
// refused press shakes the card, flushes its price red and says how many coins are missing, with
// a rewarded advert to earn them when one is ready; a purchase springs the lock open and
// throws coins and confetti round the arena's picture.
class ArenaCard : public Behaviour {
 public:
  static constexpr float kShakeSeconds = 0.45f;
  static constexpr float kShakeReach = 26;  // reference pixels, at the start of the shake
  static constexpr float kCelebrationSeconds = 1.6f;
  static constexpr float kWordsFromScale = 0.9f;    // side cards stand at 0.8, the middle at 1
  static constexpr float kShortfallSeconds = 2.5f;  // how long a refusal says what is missing
  // With a rewarded advert on offer, long enough to read the plate and take it.
  static constexpr float kOfferSeconds = 6;

  ArenaCard(GameState& state, int arena) : state_(state), arena_(arena) {}
  void update() override;

  void refuse(long long coinsMissing);
  void celebrate();
  bool shaking() const { return shake_ > 0; }
  bool celebrating() const { return party_ != nullptr; }

  // Scene content.
  Handle<Object> face;    // what shakes: everything the card shows
  Handle<Button> button;  // its Image takes the colour of what a press will do
  Handle<Text> buttonLabel;
  Handle<Object> title;
  Handle<Text> price;        // sold arenas only
  Handle<Object> shortfall;  // sold arenas only: the plate that says how many coins are missing
  Handle<Text> shortfallLabel;
  Handle<Object> shortfallOffer;  // on the plate: watch an advert for coins, while one is ready
  Vec2 pictureCentre{};           // on the face, where the celebration bursts from
  Color priceInk{1, 1, 1, 1};

 private:
  struct Piece {
    Handle<Object> object;
    Vec2 from, velocity;
    float gravity, spin, fadeFrom;
  };
  void showButton();
  void showWords();
  void shake(float dt);
  void showShortfall(float dt);
  void party(float dt);
  void throwPieces(std::string_view sprite, int count, Vec2 from, Vec2 size, float speed,
                   float gravity);

  GameState& state_;
  int arena_;
  float shake_ = 0;      // seconds left
  float shortfall_ = 0;  // seconds left
  Handle<Object> party_;
  float partyTime_ = 0;
  Handle<Object> openLock_;
  Handle<Object> glow_;
  std::vector<Piece> pieces_;
};

}  // namespace bt
