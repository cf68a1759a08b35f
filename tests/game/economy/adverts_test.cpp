/*
 * Plays the menu and the winner screen through clicks and advanced time, checking that coins
 * arrive when a rewarded advert runs to its end and not when it is skipped. Balance, advert fill
 * and game mode are set before a scene opens, and every test gets a fresh game. The results are
 * read from the balance, labels, sounds and log together, so a double payment shows as well as a
 * missing one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/house_ads.h"
#include "support/game_fixture.h"

namespace bt {
namespace {

using test::Game;

// The menu with its adverts panel open and a rewarded advert filled.
struct MenuWithAdverts : ::testing::Test {
  void SetUp() override {
    // Written before the menu opens, so 40 is the wallet's starting balance and not a gain that
    // would play the coin sound.
    game.prefs().setFloat("Coins", 40);
    game.open("Menu");
    game.seconds(1.2);
    game.click("AdsButton");
    game.frames(1);
  }
  Game game;
};

TEST_F(MenuWithAdverts, WatchButtonAppearsOnceReadyAndStaysAfterTheAdvert) {
  EXPECT_TRUE(game.engine.ads().initialised());
  ASSERT_TRUE(game.active("WatchAdButton"));
  game.click("WatchAdButton");
  game.seconds(HouseAds::kRewardedSeconds + 0.1);
  EXPECT_TRUE(game.active("WatchAdButton"));
}

TEST_F(MenuWithAdverts, CompletedRewardPaysOnceAndTheWalletShowsIt) {
  game.click("WatchAdButton");
  game.seconds(2);
  // Two seconds into a five-second advert leave 3 on the countdown. The next 3.1 s reach 5.1, just
  // past the end, and 40 + 150 gives 190.
  EXPECT_EQ(game.text("AdCountdown"), "Reward in 3 s");
  EXPECT_EQ(game.coins(), 40);
  EXPECT_EQ(game.played("coin"), 0) << "a wallet that opens with coins in it is silent";
  game.seconds(3.1);
  EXPECT_FALSE(game.active("AdSkipButton"));
  EXPECT_EQ(game.coins(), 190);
  game.frames(1);
  EXPECT_EQ(game.text("CoinValue"), "190");
  EXPECT_EQ(game.played("coin"), 1);
  EXPECT_EQ(game.countLogged("Rewarded ad has completed. The user should be rewarded now."), 1);
}

// The coins a watched advert pays are seen flying into the wallet, and only for a watched one.
TEST_F(MenuWithAdverts, TheRewardFliesIntoTheWalletAndIsGoneOnceThere) {
  game.click("WatchAdButton");
  game.seconds(HouseAds::kRewardedSeconds - 0.2);
  EXPECT_EQ(game.find("RewardFlight"), nullptr) << "nothing paid yet";
  game.seconds(0.3);
  ASSERT_NE(game.find("RewardFlight"), nullptr);
  EXPECT_EQ(game.text("RewardFlight"), "+150");
  const auto from = game.object("RewardFlight").transform().localPosition();
  // Counted from the payment at about 5 s, the flight is sampled near 0.1 s and 0.85 s and must be
  // gone by about 1.15 s.
  game.seconds(0.75);
  const auto near = game.object("RewardFlight").transform().localPosition();
  const auto coin = game.object("CoinIcon").transform().localPosition();
  EXPECT_LT(std::hypot(near.x - coin.x, near.y - coin.y),
            std::hypot(from.x - coin.x, from.y - coin.y) * 0.25f)
      << "it ends at the wallet's coin";
  game.seconds(0.3);
  EXPECT_EQ(game.find("RewardFlight"), nullptr);
}

TEST_F(MenuWithAdverts, SkippedRewardPaysNothing) {
  game.click("WatchAdButton");
  game.seconds(1);
  game.click("AdSkipButton");
  // With the second before the skip this makes 7 s, longer than the whole advert, so a reward left
  // on a running timer would show.
  game.seconds(6);
  EXPECT_EQ(game.coins(), 40);
  EXPECT_TRUE(game.logged("Rewarded ad was skipped. The user should NOT be rewarded."));
  EXPECT_FALSE(game.logged("Rewarded ad has completed. The user should be rewarded now."));
  EXPECT_EQ(game.find("RewardFlight"), nullptr);
}

TEST(Adverts, WithoutFillNothingIsOfferedOrShown) {
  Game game;
  game.withoutAdvertFill();
  game.open("Menu");
  game.seconds(3);
  EXPECT_FALSE(game.active("WatchAdButton"));
  // Both calls go straight to the service, past the buttons, and still no overlay may appear.
  game.engine.ads().showRewarded();
  game.engine.ads().showInterstitial();
  game.frames(1);
  EXPECT_FALSE(game.find("AdOverlay"));
}

// The winner screen's earn control pays through a watched advert only, never by tapping.
struct WinnerEarn : ::testing::Test {
  void SetUp() override {
    game.readyAdverts();
    game.state.settings.gameMode = 2;  // no result pay to muddle the sums
    game.prefs().setText("currentWinner", "Cross Winner");
    game.open("Lv1_Winner");
    game.frames(2);
  }
  Game game;
};

TEST_F(WinnerEarn, WatchedAdvertPaysOneHundredFiftyOnce) {
  ASSERT_TRUE(game.active("EarnButton"));
  game.click("EarnButton");
  game.frames(1);
  EXPECT_FALSE(game.active("EarnButton"));
  game.seconds(HouseAds::kRewardedSeconds + 0.5);
  // No balance was set up, so the 150 is the reward alone.
  EXPECT_EQ(game.coins(), 150);
  EXPECT_EQ(game.countLogged("ADS FOR EARN MONEY STARTED"), 1);
}

TEST_F(WinnerEarn, SkippedAdvertPaysNothingAndTappingMintsNothing) {
  game.click("EarnButton");
  game.frames(5);
  game.click("AdSkipButton");
  game.frames(5);
  for (int k = 0; k < 5; ++k) game.find("EarnButton")->get<Button>()->click();
  game.frames(2);
  EXPECT_EQ(game.coins(), 0);
  EXPECT_FALSE(game.logged("ADS FOR EARN MONEY STARTED"));
}

}  // namespace
}  // namespace bt
