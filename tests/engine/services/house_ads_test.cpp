#include "engine/services/house_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace bt {
namespace {

// A rewarded advert played to its end on an engine of its own, for what its listeners do while
// they are told.
class RewardedDispatch {
 public:
  RewardedDispatch() : engine(EngineConfig{nullptr, nullptr, 1}) {
    engine.setSceneList({{"Empty", [](Scene&) {}}});
    engine.loadScene("Empty");
    engine.applySceneRequest();
    auto owned = std::make_unique<HouseAds>(engine, true, HouseAdWording{});
    ads = owned.get();
    engine.setAds(std::move(owned));
    ads->initialise();
  }
  void playOne() {
    seconds(HouseAds::kFillSeconds + 0.1);
    ASSERT_TRUE(ads->rewardedReady());
    ads->showRewarded();
    seconds(HouseAds::kRewardedSeconds + 0.1);
    ASSERT_FALSE(ads->showingAdvert());
  }
  void seconds(double s) {
    for (int k = 0; k < static_cast<int>(s * 60 + 0.5); ++k) engine.frame(1.0 / 60);
  }
  Engine engine;
  HouseAds* ads = nullptr;
};

// What the first listener does to the listeners while the completion is delivered; the second
// and any newcomer note themselves.
struct ListenerChange {
  const char* what;
  void (*change)(AdService& ads, AdService::Subscription first, AdService::Subscription second,
                 std::vector<std::string>& heard);
  std::vector<std::string> firstAdvert;
  std::vector<std::string> secondAdvert;
};

const ListenerChange kListenerChanges[] = {
    {"unsubscribes the next listener",
     [](AdService& ads, AdService::Subscription, AdService::Subscription second,
        std::vector<std::string>&) { ads.unsubscribe(second); },
     {"first"},
     {"first"}},
    {"unsubscribes itself",
     [](AdService& ads, AdService::Subscription first, AdService::Subscription,
        std::vector<std::string>&) { ads.unsubscribe(first); },
     {"first", "second"},
     {"second"}},
    {"subscribes a newcomer",
     [](AdService& ads, AdService::Subscription, AdService::Subscription,
        std::vector<std::string>& heard) {
       ads.onRewardedCompleted([&heard](const AdInfo&) { heard.push_back("newcomer"); });
     },
     {"first", "second"},
     {"first", "second", "newcomer"}},
};

TEST(HouseAdsTest, ListenersChangedDuringADispatchAreToldAsTheyStandWhenItBegan) {
  for (const ListenerChange& c : kListenerChanges) {
    RewardedDispatch run;
    std::vector<std::string> heard;
    AdService::Subscription first = 0, second = 0;
    bool changed = false;
    first = run.ads->onRewardedCompleted([&](const AdInfo&) {
      heard.push_back("first");
      if (!std::exchange(changed, true)) c.change(*run.ads, first, second, heard);
    });
    second = run.ads->onRewardedCompleted([&](const AdInfo&) { heard.push_back("second"); });
    run.playOne();
    EXPECT_EQ(heard, c.firstAdvert) << c.what;
    heard.clear();
    run.playOne();
    EXPECT_EQ(heard, c.secondAdvert) << c.what << ", at the next advert";
  }
}

// A listener that goes with what it belongs to, unsubscribed by an earlier one, is not called on
// what is gone.
TEST(HouseAdsTest, AListenerWhoseOwnerAnEarlierOneDestroyedIsNotCalled) {
  RewardedDispatch run;
  auto owner = std::make_unique<std::string>("the reward's label, long enough for the heap");
  const std::string* text = owner.get();
  AdService::Subscription label = 0;
  std::string shown;
  run.ads->onRewardedCompleted([&](const AdInfo&) {
    run.ads->unsubscribe(label);
    owner.reset();
  });
  label = run.ads->onRewardedCompleted([&shown, text](const AdInfo&) { shown = *text; });
  run.playOne();
  EXPECT_EQ(shown, "");
}

}  // namespace
}  // namespace bt
