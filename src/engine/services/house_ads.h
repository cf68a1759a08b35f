#pragma once
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/services/ads.h"

namespace bt {

class EngineAccess;
class Object;

// What the house adverts say: the game that runs them hands its own words in.
struct HouseAdWording {
  std::string_view title;
  std::string_view line1;
  std::string_view line2;
  std::string_view banner;
  // Draws the game's own picture into the lower half of the advert's card; none leaves it bare.
  void (*art)(Object& card) = nullptr;
};

// The built-in provider: placeholder adverts of our own, drawn as UI overlays in a kept canvas
// above everything else. An interstitial closes with "AdCloseButton"; a rewarded advert counts
// five seconds down and completes, unless "AdSkipButton" ends it first. Adverts are ready one
// second after initialising and one second after the last one closed; without fill nothing is
// ever ready and no banner shows.
class HouseAds : public AdService {
 public:
  static constexpr double kFillSeconds = 1.0;
  static constexpr double kRewardedSeconds = 5.0;
  static constexpr int kSortOrder = 1000;
  static constexpr const char* kNetwork = "house";

  HouseAds(EngineAccess& engine, bool fill, HouseAdWording wording)
      : engine_(engine), fill_(fill), wording_(wording) {}

  bool initialised() const override { return initialised_; }
  void initialise() override;
  void showBanner(BannerPosition where) override;
  void destroyBanner() override;
  bool interstitialReady() const override { return ready(interstitialAt_); }
  void showInterstitial() override;
  bool rewardedReady() const override { return ready(rewardedAt_); }
  void showRewarded() override;
  Subscription onRewardedCompleted(Handler handler) override;
  Subscription onRewardedSkipped(Handler handler) override;
  void unsubscribe(Subscription subscription) override;

  void advance(EngineAccess& engine) override;

  bool showingAdvert() const { return overlay_ != nullptr; }
  bool bannerShown() const { return banner_ != nullptr; }

 private:
  enum class Event { Completed, Skipped };
  enum class Kind { Interstitial, Rewarded };
  static constexpr Subscription kUnsubscribed = 0;  // the ids given start at 1
  struct Listener {
    Subscription id;
    Event event;
    Handler handler;
  };
  bool ready(double at) const;
  double now() const;
  Object& overlayCanvas(const char* name, int sortOrder);
  void open(Kind kind);
  void close(Kind kind);
  void endRewarded(Event event);
  void placeBanner();
  void dropUnsubscribed();

  EngineAccess& engine_;
  bool fill_;
  HouseAdWording wording_;
  bool initialised_ = false;
  double interstitialAt_ = 0;
  double rewardedAt_ = 0;
  double rewardedEnds_ = 0;
  double bannerAt_ = 0;
  bool bannerWanted_ = false;
  BannerPosition bannerWhere_ = BannerPosition::Bottom;
  // Our overlays: only the end of the run takes them away without us.
  Handle<Object> overlay_;
  Kind overlayKind_ = Kind::Interstitial;
  Handle<Object> countdown_;
  Handle<Object> progress_;
  Handle<Object> banner_;
  std::vector<Listener> listeners_;
  Subscription nextId_ = 1;
  int dispatching_ = 0;  // events being delivered, one inside another's handler
};

}  // namespace bt
