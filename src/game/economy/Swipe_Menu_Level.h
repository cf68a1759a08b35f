#pragma once
#include <array>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "game/arenas/arena.h"
#include "game/arenas/arena_count.h"
#include "game/game_state.h"

namespace bt {

class ArenaCard;
class AudioSource;
class Button;
class Scrollbar;
class Text;

// The arena chooser on the strip's content object, whose children are the arena cards in order:
// snaps the strip to the nearest card when the finger lets go, sizes the cards, tints locked
// arenas, and sells the arenas that have a price for coins through a confirmation panel.
class Swipe_Menu_Level : public Behaviour {
 public:
  static constexpr float kGlide = 0.1f;
  static constexpr float kSideCardScale = 0.8f;

  explicit Swipe_Menu_Level(GameState& state) : state_(state) {}
  void update() override;
  std::span<const Operation> operations() const override;

  // SelectMap1 … : one operation per arena, named in its chooser card.
  template <int Number>
  void SelectMap() {
    select(Number);
  }
  void EnablePurchasePanel();
  void PurchaseMaps();
  void NoPurchase();
  void GoToMenuAfterMapChooser();

  // Scene content.
  Handle<Scrollbar> scrollbar;
  Handle<Text> defaultLVL;
  // Per arena; only sold arenas have them: Level2Btn … and the lock labels Level2Txt ….
  std::array<Handle<Button>, kArenaCount> LevelBtn{};
  std::array<Handle<Object>, kArenaCount> LevelTxt{};
  // How each card shows a refusal and a purchase.
  std::array<Handle<ArenaCard>, kArenaCount> cards{};
  // The cards colour their own buttons; a locked one is only a shade dimmer.
  Color disableColor{0.9f, 0.9f, 0.9f, 1};
  Color enableColor{1, 1, 1, 1};
  Handle<AudioSource> success;
  Handle<AudioSource> error;
  Handle<Object> purchasePanel;
  Handle<Text> purchaseText;

  float mapPrize = 0;
  int mapToBuy = 0;

 private:
  static constexpr int kLocked = 0;
  static constexpr int kUnlocked = 1;
  void glideAndSize();
  void followFocus();
  void showLocks();
  void select(int arena);
  void choose(int arena);
  bool canPay(const ArenaOffer& offer) const;
  void refuse(int arena);
  Button* button(int arena) const { return LevelBtn[arenaIndex(arena)]; }
  Object* lockLabel(int arena) const { return LevelTxt[arenaIndex(arena)]; }
  ArenaCard* card(int arena) const { return cards[arenaIndex(arena)]; }

  GameState& state_;
  float scroll_pos = 0;
  std::vector<float> pos;
  const Object* lastFocus_ = nullptr;  // only compared, to see the focus move
};

}  // namespace bt
