#include "game/presentation/ArenaCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/services/ads.h"
#include "engine/ui/builders.h"
#include "engine/ui/widgets.h"
#include "game/arenas/catalogue.h"
#include "game/economy/coin_shortfall.h"
#include "game/settings/quality_levels.h"

namespace bt {

namespace {

// What a press on the card's button will do, and how the button says it: colours deep enough
// for the white words to read.
struct ButtonLook {
  std::string_view label;
  Color colour;
};
constexpr ButtonLook kLocked{"UNLOCK", {0.73f, 0.36f, 0.02f, 1}};
constexpr ButtonLook kOpen{"SELECT", {0.12f, 0.44f, 0.9f, 1}};
constexpr ButtonLook kChosen{"CHOSEN", {0.12f, 0.52f, 0.22f, 1}};

constexpr Color kShortInk{1, 0.25f, 0.2f, 1};
constexpr float kShakeHertz = 9;

constexpr Color kConfetti[] = {{1, 0.84f, 0.25f, 1}, {0.95f, 0.35f, 0.45f, 1},
                               {0.35f, 0.75f, 1, 1}, {0.45f, 0.9f, 0.45f, 1},
                               {1, 1, 1, 1},         {0.75f, 0.5f, 1, 1}};
constexpr Color kGold{1, 0.82f, 0.3f, 1};

// Evenly spread fractions without a draw from the game's generator: a celebration never changes
// what a match draws later.
float spread(int k, float step) {
  const float v = static_cast<float>(k + 1) * step;
  return v - std::floor(v);
}

Color mixed(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Clamps, so callers may pass fade formulas that run past 0 or 1.
void setOpacity(Object& o, float opacity) {
  if (auto* rect = o.get<UiRect>()) rect->opacity = std::clamp(opacity, 0.0f, 1.0f);
}

}  // namespace

void ArenaCard::update() {
  const float dt = engine().time().unscaledDeltaTime();
  showButton();
  showWords();
  shake(dt);
  showShortfall(dt);
  party(dt);
}

void ArenaCard::showButton() {
  if (!button) return;
  const bool locked = state_.unlocks.of(arena_) == 0;
  // The setting holds twice the arena number: arena 3 is the chosen one when mappa is 6. A locked
  // arena shows as locked even then.
  const bool chosen = state_.settings.mappa == 2 * arena_;
  const ButtonLook& look = locked ? kLocked : chosen ? kChosen : kOpen;
  if (auto* image = button->object().get<Image>()) image->color = look.colour;
  if (buttonLabel) buttonLabel->text = std::string(look.label);
}

// A side card stands half off the screen, where its words would read cut ("SIC", "UT"): they
// show only once the card has grown most of the way to the middle card's size.
void ArenaCard::showWords() {
  const bool middle = object().transform().localScale().x > kWordsFromScale;
  if (title) title->setActive(middle);
  if (buttonLabel) buttonLabel->object().setActive(middle);
}

void ArenaCard::refuse(long long coinsMissing) {
  shake_ = kShakeSeconds;
  const bool offer = shortfallOffer && engine().ads().rewardedReady();
  shortfall_ = offer ? kOfferSeconds : kShortfallSeconds;
  if (shortfallLabel) shortfallLabel->text = shortfallText(coinsMissing);
  if (shortfall) shortfall->setActive(true);
  if (shortfallOffer) shortfallOffer->setActive(offer);
}

void ArenaCard::showShortfall(float dt) {
  if (!shortfall || shortfall_ <= 0) return;
  shortfall_ = std::max(0.0f, shortfall_ - dt);
  // The offer goes once its advert has started; coins the advert paid shorten the count, and
  // once enough have come in the note has nothing more to say.
  if (shortfallOffer && !engine().ads().rewardedReady()) shortfallOffer->setActive(false);
  const long long missing = coinsMissing(state_.wallet.coin, arenaRow(arena_).offer.price);
  if (missing <= 0)
    shortfall_ = 0;
  else if (shortfallLabel)
    shortfallLabel->text = shortfallText(missing);
  if (shortfall_ == 0) shortfall->setActive(false);
}

void ArenaCard::shake(float dt) {
  if (!face || shake_ <= 0) return;
  // Stopping at exactly 0 makes the last pass put the face back at x = 0 and the price back to
  // priceInk.
  shake_ = std::max(0.0f, shake_ - dt);
  const float left = shake_ / kShakeSeconds;  // 1 at the refusal, 0 when still again
  const float t = kShakeSeconds - shake_;
  const float x = kShakeReach * left * std::sin(t * kShakeHertz * 360 * kDegToRad);
  Vec3 p = face->transform().localPosition();
  p.x = x;
  face->transform().setLocalPosition(p);
  // The root holds the red longer than the shake: halfway through, left is 0.5 but the mix is
  // still about 0.71.
  if (price) price->color = mixed(priceInk, kShortInk, std::sqrt(left));
}

void ArenaCard::celebrate() {
  if (!face) return;
  if (party_) engine().destroy(*party_);
  pieces_.clear();
  party_ = &face->createChild("Celebration");
  party_->add<UiRect>(Vec2{0, 0});
  partyTime_ = 0;
  glow_ = &ui::panel(*party_, "Glow", {pictureCentre, {760, 760}}, kGold);
  glow_->get<Image>()->sprite = "glow";
  openLock_ = &ui::panel(*party_, "OpenLock", {pictureCentre, {200, 200}}, kGold);
  openLock_->get<Image>()->sprite = "lock-open";
  for (Object* o : {glow_, openLock_}) o->get<Image>()->catchesPointer = false;
  // A slow phone keeps the lock and the glow, and is spared the flying pieces.
  if (!effectsAt(engine().quality().level)) return;
  throwPieces("coin", 12, pictureCentre, {62, 62}, 1250, -2600);
  throwPieces("", 36, pictureCentre, {20, 32}, 1500, -1900);
}

void ArenaCard::throwPieces(std::string_view sprite, int count, Vec2 from, Vec2 size, float speed,
                            float gravity) {
  const bool coins = sprite == "coin";
  for (int k = 0; k < count; ++k) {
    // Upwards in a fan of ±70°, some faster than others.
    const float angle = (spread(k, 0.618034f) - 0.5f) * 2.45f;
    // Between 55% and 100% of the given speed. A coin thrown straight up at nearly 1250 peaks
    // about 1250² / (2 × 2600) ≈ 300 above its start.
    const float v = speed * (0.55f + 0.45f * spread(k, 0.414214f));
    const Color colour = coins ? kGold : kConfetti[k % std::size(kConfetti)];
    Object& o = ui::panel(*party_, coins ? "Coin" : "Confetti", {from, size}, colour);
    o.get<Image>()->sprite = std::string(sprite);
    o.get<Image>()->catchesPointer = false;
    // Spin lies within ±450° per second. Fading starts between 0.9 and 1.3 s, which must stay
    // below kCelebrationSeconds because party() divides by the difference.
    pieces_.push_back({&o,
                       from,
                       {std::sin(angle) * v, std::cos(angle) * v},
                       gravity,
                       (spread(k, 0.732051f) - 0.5f) * 900,
                       0.9f + 0.4f * spread(k, 0.236068f)});
  }
}

void ArenaCard::party(float dt) {
  if (!party_) return;
  partyTime_ += dt;
  const float t = partyTime_;
  if (t >= kCelebrationSeconds) {
    engine().destroy(*party_);
    // A null party_ is what stops this method and what celebrating() reports.
    party_ = openLock_ = glow_ = nullptr;
    pieces_.clear();
    return;
  }
  // The glow swells at once and dies away; the open lock leaps up, grows and fades.
  const float swell = std::min(1.0f, t / 0.15f) * std::max(0.0f, 1 - t / kCelebrationSeconds);
  setOpacity(*glow_, swell);
  glow_->transform().setLocalScale(Vec3{1, 1, 1} * (0.6f + 0.5f * std::min(1.0f, t / 0.4f)));
  const float leap = std::min(1.0f, t / 0.35f);
  // Fast at first, then slowing: at 0.175 s leap is 0.5 and rise 0.75, so the lock is already 52.5
  // of its 70 up.
  const float rise = 1 - (1 - leap) * (1 - leap);
  openLock_->transform().setLocalPosition({pictureCentre.x, pictureCentre.y + 70 * rise, 0});
  openLock_->transform().setLocalScale(Vec3{1, 1, 1} * (1 + 0.3f * rise));
  openLock_->transform().setLocalEuler({0, 0, 14 * rise});
  // Opaque until 0.8 s and gone at 1.4 s, before the celebration is torn down at 1.6 s.
  setOpacity(*openLock_, 1 - std::max(0.0f, (t - 0.8f) / 0.6f));
  for (const Piece& p : pieces_) {
    // Worked out from the launch and the total time, not added up frame by frame, so the path is
    // the same at any frame rate.
    const Vec2 at = p.from + p.velocity * t + Vec2{0, 0.5f * p.gravity * t * t};
    p.object->transform().setLocalPosition({at.x, at.y, 0});
    p.object->transform().setLocalEuler({0, 0, p.spin * t});
    setOpacity(*p.object,
               1 - std::max(0.0f, (t - p.fadeFrom) / (kCelebrationSeconds - p.fadeFrom)));
  }
}

}  // namespace bt
