#include "game/scenes/arena_cards.h"

#include <string>

#include "engine/core/snapshot.h"
#include "engine/ui/builders.h"
#include "game/arenas/catalogue.h"
#include "game/economy/AdsManager.h"
#include "game/economy/Swipe_Menu_Level.h"
#include "game/economy/general_number.h"
#include "game/presentation/ArenaCard.h"
#include "game/presentation/ArenaPictures.h"
#include "game/scenes/arena_picture.h"
#include "game/scenes/style.h"

namespace bt {

namespace {

constexpr Vec2 kCardSize{520, 760};
constexpr ui::ElementSpec kTitle{{0, 318}, {480, 96}};
constexpr Vec2 kPictureCentre{0, 62};
constexpr Vec2 kPictureSize{464, 396};
constexpr ui::ElementSpec kButton{{0, -262}, {420, 136}};
constexpr Vec2 kButtonDrop{0, -9};  // the shadow that lifts the button off any card colour
constexpr Color kButtonShadow{0, 0, 0, 0.28f};
constexpr Color kPictureRim{0, 0, 0, 0.22f};
constexpr Color kCoinGold{1, 0.8f, 0.2f, 1};
constexpr Color kVeil{0.03f, 0.03f, 0.08f, 0.22f};
constexpr Color kPlate{0.03f, 0.03f, 0.08f, 0.62f};
constexpr Color kShortPlate{0.78f, 0.12f, 0.1f, 0.92f};
constexpr Vec2 kLockBadge{150, 118};  // on the picture, inside its rounded corner
constexpr TextOutline kButtonInk{3, {0.05f, 0.07f, 0.16f, 0.55f}};
constexpr TextOutline kPriceRim{6, {0.05f, 0.07f, 0.16f, 0.9f}};

Object& decoration(Object& parent, std::string name, ui::ElementSpec at, Color colour,
                   std::string sprite = "rounded") {
  Object& o = ui::panel(parent, std::move(name), at, colour);
  o.get<Image>()->sprite = std::move(sprite);
  o.get<Image>()->catchesPointer = false;
  return o;
}

// Over the picture of a sold arena, leaving the board clear to see: a light veil, a padlock on a
// badge in the top corner and the price beside a coin on a plate along the bottom. It leaves,
// all of it, once the arena is bought.
Object& buildLock(Object& face, const Arena& arena, ArenaCard& reaction, AdsManager& adverts) {
  const int n = arena.rules.number;
  Object& lock = face.createChild("Lock" + std::to_string(n));
  lock.transform().setLocalPosition({kPictureCentre.x, kPictureCentre.y, 0});
  lock.add<UiRect>(kPictureSize);
  decoration(lock, "Veil", {{0, 0}, kPictureSize}, kVeil);
  decoration(lock, "LockBadge", {kLockBadge, {112, 112}}, kPlate, "circle");
  decoration(lock, "LockIcon", {kLockBadge, {84, 84}}, {1, 1, 1, 1}, "lock");
  decoration(lock, "PricePlate", {{0, -152}, {280, 80}}, kPlate);
  decoration(lock, "PriceCoin", {{-84, -152}, {58, 58}}, kCoinGold, "coin");
  Text& price = ui::text(lock, "PriceText", {{50, -152}, {190, 76}},
                         generalNumber(arena.offer.price), 56, {1, 1, 1, 1});
  price.align = TextAlign::Left;
  price.outline = kPriceRim;
  reaction.price = &price;
  // Hidden until a refusal: how many coins the balance lacks, across the middle of the picture,
  // and under it, while one is ready, the rewarded advert that earns some; both clear of the
  // padlock's badge above and the price below.
  Object& shortfall = decoration(lock, "Shortfall", {{0, 20}, {440, 76}}, kShortPlate);
  Text& missing = ui::text(shortfall, "ShortfallText", {{0, 0}, {420, 70}}, "", 52, {1, 1, 1, 1});
  missing.outline = kPriceRim;
  Button& watch =
      ui::button(shortfall, "WatchForCoinsButton", {{0, -84}, {440, 80}},
                 "WATCH AD +" + generalNumber(AdsManager::kRewardCoins), style::kAdsButton);
  watch.bind(adverts, "ShowRewardedlAds");
  watch.object().setActive(false);
  shortfall.setActive(false);
  reaction.shortfall = &shortfall;
  reaction.shortfallLabel = &missing;
  reaction.shortfallOffer = &watch.object();
  return lock;
}

}  // namespace

void buildArenaCards(Scene& scene, Object& content, Swipe_Menu_Level& chooser, GameState& state,
                     AdsManager& adverts) {
  scene.create("ArenaPictures").add<ArenaPictures>([&scene](int arena) -> Object& {
    return buildArenaPicture(scene, arena, kPictureSize);
  });
  for (const Arena& arena : kArenas) {
    const int n = arena.rules.number;
    const ChooserCard& look = arena.card;
    Object& card = content.createChild("Card" + std::to_string(n));
    card.add<UiRect>(kCardSize);
    auto& reaction = card.add<ArenaCard>(state, n);
    Object& face = ui::panel(card, "Face", {{0, 0}, kCardSize}, look.card);
    reaction.title =
        &ui::text(face, "Title", kTitle, std::string(look.title), 76, look.ink).object();
    decoration(face, "PictureRim", {kPictureCentre, kPictureSize + Vec2{16, 16}}, kPictureRim);
    // The arena's own colours until the game has drawn its picture, and in a run that draws none.
    decoration(face, "Picture", {kPictureCentre, kPictureSize}, arena.theme.skyBottom,
               Snapshot::pictureSprite(arenaPictureName(n)));
    decoration(face, "ButtonShadow", {kButton.position + kButtonDrop, kButton.size}, kButtonShadow);
    Button& pick =
        ui::button(face, "Map" + std::to_string(n) + "Button", kButton, "", {1, 1, 1, 1});
    pick.bind(chooser, std::string(look.select));
    Text& label = ui::text(pick.object(), "Label", {{0, 0}, {380, 136}}, "", 62);
    label.outline = kButtonInk;
    reaction.face = &face;
    reaction.button = &pick;
    reaction.buttonLabel = &label;
    reaction.pictureCentre = kPictureCentre;
    chooser.cards[arenaIndex(n)] = &reaction;
    if (arena.offer.free()) {
      pick.colors.normal = pick.colors.selected = chooser.enableColor;
      continue;
    }
    chooser.LevelBtn[arenaIndex(n)] = &pick;
    chooser.LevelTxt[arenaIndex(n)] = &buildLock(face, arena, reaction, adverts);
  }
}

}  // namespace bt
