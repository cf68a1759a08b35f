#pragma once
#include <functional>
#include <string>

#include "engine/core/frame_system.h"

namespace bt {

// Where a banner stands on the screen.
enum class BannerPosition { TopLeft, Top, TopRight, BottomLeft, Bottom, BottomRight };

// Who served a rewarded advert, and for which placement.
struct AdInfo {
  std::string network;
  std::string placement;
};

// The advertising service: banners, interstitials and rewarded adverts. Providers run as a frame
// pass, so their events reach the game on the main thread, between the game's own steps.
class AdService : public FrameSystem {
 public:
  using Handler = std::function<void(const AdInfo&)>;
  using Subscription = int;

  virtual bool initialised() const = 0;
  virtual void initialise() = 0;

  // A banner stays until it is destroyed; showing it again moves it.
  virtual void showBanner(BannerPosition where) = 0;
  virtual void destroyBanner() = 0;

  // True only when showing one now will display it.
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual bool rewardedReady() const = 0;
  virtual void showRewarded() = 0;

  // Each rewarded advert ends with exactly one of the two events.
  virtual Subscription onRewardedCompleted(Handler handler) = 0;
  virtual Subscription onRewardedSkipped(Handler handler) = 0;
  virtual void unsubscribe(Subscription subscription) = 0;
};

}  // namespace bt
