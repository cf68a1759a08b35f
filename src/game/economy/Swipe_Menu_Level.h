#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/components.h"
#include "game/game_state.h"

namespace bt {

class AudioSource;
class Button;
class Scrollbar;
class Text;

// What it costs to unlock arenas 2 to 5, and what the chooser logs about them.
struct ArenaOffer {
  int arena;
  float price;
  std::string_view refusal;
  std::string_view purchase;
};

inline constexpr std::array<ArenaOffer, 4> kArenaOffers{{
    {2, 1500, "NO MUCH MONEY FOR MAP 2", "PURCHASED MAP 2"},
    {3, 3000, "NO MUCH MONEY FOR MAP 3", "PURCHASED MAP 3"},
    {4, 6000, "NO MUCH MONEY FOR MAP 4", "PURCHASED MAP 4"},
    {5, 10000, "NO MUCH MONEY FOR MAP 5", "PURCHASED MAP 5"},
}};

// The arena chooser on the strip's content object, whose children are the arena cards in order:
// snaps the strip to the nearest card when the finger lets go, sizes the cards, tints locked
// arenas, and sells arenas 2 to 5 for coins through a confirmation panel.
class Swipe_Menu_Level : public Behaviour {
 public:
  static constexpr float kGlide = 0.1f;
  static constexpr float kSideCardScale = 0.8f;

  explicit Swipe_Menu_Level(GameState& state) : state_(state) {}
  void update() override;
  std::span<const Operation> operations() const override;

  void SelectMap1();
  template <int Arena>
  void SelectMap() {
    selectPaid(Arena);
  }
  void EnablePurchasePanel();
  void PurchaseMaps();
  void NoPurchase();
  void GoToMenuAfterMapChooser();

  // Scene content.
  Scrollbar* scrollbar = nullptr;
  Text* defaultLVL = nullptr;
  std::array<Button*, 4> LevelBtn{};  // Level2Btn … Level5Btn
  std::array<Object*, 4> LevelTxt{};  // Level2Txt … Level5Txt, the lock labels
  Color disableColor{0.45f, 0.45f, 0.5f, 1};
  Color enableColor{1, 1, 1, 1};
  AudioSource* success = nullptr;
  AudioSource* error = nullptr;
  Object* purchasePanel = nullptr;
  Text* purchaseText = nullptr;

  float mapPrize = 0;
  int mapToBuy = 0;

 private:
  static constexpr int kLocked = 0;
  static constexpr int kUnlocked = 1;
  void glideAndSize();
  void showLocks();
  void selectPaid(int arena);
  void choose(int arena);
  bool canPay(const ArenaOffer& offer) const;
  void refuse(const ArenaOffer& offer);
  Button*& button(int arena) { return LevelBtn[static_cast<std::size_t>(arena - 2)]; }
  Object* lockLabel(int arena) const { return LevelTxt[static_cast<std::size_t>(arena - 2)]; }

  GameState& state_;
  float scroll_pos = 0;
  std::vector<float> pos;
};

}  // namespace bt
