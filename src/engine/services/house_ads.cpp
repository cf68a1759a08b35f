#include "engine/services/house_ads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/builders.h"

namespace bt {

namespace {

// Narrow enough to leave a screen's top corner opposite the banner to the screen itself.
constexpr Vec2 kBannerSize{640, 110};
constexpr Color kDim{0.02f, 0.02f, 0.05f, 0.92f};
constexpr Color kCard{0.11f, 0.15f, 0.32f, 1};
constexpr Color kTitleInk{1, 0.85f, 0.3f, 1};
constexpr Color kInk{0.92f, 0.94f, 1, 1};
constexpr Color kTrack{1, 1, 1, 0.12f};
constexpr Color kProgress{0.3f, 0.75f, 0.4f, 1};
// Deep enough for its white word to read.
constexpr Color kAction{0.12f, 0.52f, 0.22f, 1};
constexpr Color kBannerColor{0.96f, 0.96f, 0.93f, 1};
constexpr Color kBannerInk{0.1f, 0.12f, 0.22f, 1};
constexpr Color kBannerSoftInk{0.3f, 0.33f, 0.42f, 1};
constexpr Color kTag{1, 0.78f, 0.2f, 1};
constexpr Color kTagInk{0.2f, 0.14f, 0.02f, 1};
constexpr Color kControl{0.25f, 0.3f, 0.45f, 1};

// The screen corner or edge centre each banner position counts from.
constexpr Vec2 kBannerAnchors[] = {{-1, 1}, {0, 1}, {1, 1}, {-1, -1}, {0, -1}, {1, -1}};

std::string countdownText(double secondsLeft) {
  // Rounds up, so 4.2 seconds left reads 5 and 0 appears only at the end; the tiny subtraction
  // keeps rounding noise just above 3 from reading 4.
  const int whole = std::max(0, static_cast<int>(std::ceil(secondsLeft - 1e-9)));
  return "Reward in " + std::to_string(whole) + " s";
}

}  // namespace

double HouseAds::now() const { return engine_.time().realNow(); }

bool HouseAds::ready(double at) const { return initialised_ && fill_ && !overlay_ && now() >= at; }

void HouseAds::initialise() {
  // A repeated call must not push the ready times back.
  if (initialised_) return;
  initialised_ = true;
  interstitialAt_ = rewardedAt_ = bannerAt_ = now() + kFillSeconds;
}

Object& HouseAds::overlayCanvas(const char* name, int sortOrder) {
  Object& canvas = ui::canvas(engine_.scene(), name, sortOrder);
  engine_.keepAcrossScenes(canvas);
  return canvas;
}

void HouseAds::showBanner(BannerPosition where) {
  bannerWanted_ = true;
  bannerWhere_ = where;
  if (banner_) placeBanner();
}

void HouseAds::placeBanner() {
  const Vec2 anchor = kBannerAnchors[static_cast<int>(bannerWhere_)];
  const Vec2 offset{-anchor.x * kBannerSize.x * 0.5f, -anchor.y * kBannerSize.y * 0.5f};
  Object& strip = *banner_->findChild("AdBannerStrip");
  strip.transform().setLocalPosition({offset.x, offset.y, 0});
  strip.get<UiRect>()->anchor = anchor;
  // A banner belongs to the screen's corner, as a phone's advert does, not to the column a wide
  // window holds its controls in.
  strip.get<UiRect>()->windowSides = true;
}

void HouseAds::destroyBanner() {
  // The wish must go too, or the next advance() would build the banner again.
  bannerWanted_ = false;
  if (banner_) engine_.destroy(*banner_);
  banner_ = nullptr;
}

void HouseAds::showInterstitial() {
  if (interstitialReady()) open(Kind::Interstitial);
}

void HouseAds::showRewarded() {
  if (!rewardedReady()) return;
  // Set before opening, since advance() measures the countdown against it.
  rewardedEnds_ = now() + kRewardedSeconds;
  open(Kind::Rewarded);
}

void HouseAds::open(Kind kind) {
  overlayKind_ = kind;
  overlay_ = &overlayCanvas("AdOverlay", kSortOrder);
  // The dim layer is a control of its own, so a press anywhere off the advert's controls is
  // swallowed instead of reaching the screen underneath.
  ui::background(*overlay_, "AdBlocker", kDim).add<Button>().takesFocus = false;
  Object& card = ui::panel(*overlay_, "AdCard", {{0, 40}, {900, 1200}}, kCard);
  ui::text(card, "AdTitle", {{0, 420}, {820, 140}}, std::string(wording_.title), 84, kTitleInk);
  ui::text(card, "AdLine1", {{0, 230}, {820, 100}}, std::string(wording_.line1), 56, kInk);
  ui::text(card, "AdLine2", {{0, 130}, {820, 100}}, std::string(wording_.line2), 46, kInk);
  if (wording_.art) wording_.art(card);
  if (kind == Kind::Interstitial) {
    Button& closer =
        ui::button(*overlay_, "AdCloseButton", {{-110, -110}, {150, 150}, {1, 1}}, "X", kControl);
    closer.onClick([this] { close(Kind::Interstitial); });
    closer.backControl = true;  // back closes the advert, not the screen under it
    closer.mainControl = true;
    closer.spokenName = "Close";
    return;
  }
  countdown_ = &ui::text(card, "AdCountdown", {{0, -455}, {820, 100}},
                         countdownText(kRewardedSeconds), 60, kInk)
                    .object();
  // The reward's progress, filling as the countdown runs.
  Object& track = ui::panel(card, "AdProgressTrack", {{0, -520}, {700, 30}}, kTrack);
  progress_ = &ui::panel(track, "AdProgress", {{0, 0}, {700, 30}}, kProgress);
  progress_->get<Image>()->fillAmount = 0;
  Button& skip =
      ui::button(*overlay_, "AdSkipButton", {{0, 140}, {420, 140}, {0, -1}}, "SKIP", kControl);
  skip.onClick([this] { endRewarded(Event::Skipped); });
  skip.backControl = true;
  skip.mainControl = true;
}

void HouseAds::close(Kind kind) {
  // A close for an advert that is already gone, or of the other kind, changes nothing.
  if (!overlay_ || overlayKind_ != kind) return;
  engine_.destroy(*overlay_);
  overlay_ = countdown_ = progress_ = nullptr;
  (kind == Kind::Interstitial ? interstitialAt_ : rewardedAt_) = now() + kFillSeconds;
}

void HouseAds::endRewarded(Event event) {
  if (!overlay_ || overlayKind_ != Kind::Rewarded) return;
  close(Kind::Rewarded);
  const AdInfo info{kNetwork, "rewardedVideo"};
  // A handler may subscribe or unsubscribe while the event is delivered. Those subscribed when
  // it began are told, but not one unsubscribed on the way: what it belonged to may be gone.
  // Newcomers wait for the next event. Each runs from its own copy, as the list may grow.
  ++dispatching_;
  const std::size_t standing = listeners_.size();
  for (std::size_t i = 0; i < standing; ++i) {
    if (listeners_[i].id == kUnsubscribed || listeners_[i].event != event) continue;
    const Handler handler = listeners_[i].handler;
    handler(info);
  }
  if (--dispatching_ == 0) dropUnsubscribed();
}

HouseAds::Subscription HouseAds::onRewardedCompleted(Handler handler) {
  listeners_.push_back({nextId_, Event::Completed, std::move(handler)});
  return nextId_++;
}

HouseAds::Subscription HouseAds::onRewardedSkipped(Handler handler) {
  listeners_.push_back({nextId_, Event::Skipped, std::move(handler)});
  return nextId_++;
}

void HouseAds::unsubscribe(Subscription subscription) {
  // Only marked while a dispatch walks the list, so that it keeps its place; gone after it.
  for (Listener& l : listeners_)
    if (l.id == subscription) l.id = kUnsubscribed;
  if (dispatching_ == 0) dropUnsubscribed();
}

void HouseAds::dropUnsubscribed() {
  std::erase_if(listeners_, [](const Listener& l) { return l.id == kUnsubscribed; });
}

void HouseAds::advance(EngineAccess&) {
  if (bannerWanted_ && !banner_ && initialised_ && fill_ && now() >= bannerAt_) {
    banner_ = &overlayCanvas("AdBanner", kSortOrder - 1);
    // Laid out as a banner advert is: a light strip with the "AD" tag, the name and a line of
    // its pitch, and a call to act at the end.
    constexpr float kW = kBannerSize.x, kH = kBannerSize.y;
    Object& strip = ui::panel(*banner_, "AdBannerStrip", {{0, 0}, kBannerSize}, kBannerColor);
    Object& tag = ui::panel(strip, "AdBannerTag", {{-kW / 2 + 44, kH / 2 - 26}, {56, 32}}, kTag);
    ui::text(tag, "AdBannerTagText", {{0, 0}, {56, 32}}, "AD", 24, kTagInk);
    Text& name = ui::text(strip, "AdBannerText", {{-40, 18}, {400, 56}},
                          std::string(wording_.banner), 40, kBannerInk);
    name.align = TextAlign::Left;
    Text& pitch = ui::text(strip, "AdBannerPitch", {{-40, -26}, {400, 40}},
                           std::string(wording_.line1), 28, kBannerSoftInk);
    pitch.align = TextAlign::Left;
    pitch.face = TextFace::Body;
    Object& act = ui::panel(strip, "AdBannerAction", {{kW / 2 - 90, 0}, {140, 64}}, kAction);
    act.get<Image>()->catchesPointer = false;
    ui::text(act, "AdBannerActionText", {{0, 0}, {140, 64}}, "PLAY", 34);
    placeBanner();
  }
  if (overlay_ && overlayKind_ == Kind::Rewarded) {
    const double left = rewardedEnds_ - now();
    if (left <= 0) return endRewarded(Event::Completed);
    if (countdown_) countdown_->get<Text>()->text = countdownText(left);
    if (progress_)
      progress_->get<Image>()->fillAmount = static_cast<float>(1 - left / kRewardedSeconds);
  }
}

}  // namespace bt
