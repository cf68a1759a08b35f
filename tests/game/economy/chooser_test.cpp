#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/services/house_ads.h"
#include "engine/ui/scroll_strip.h"
#include "game/arenas/arena_count.h"
#include "game/economy/Swipe_Menu_Level.h"
#include "game/economy/coin_shortfall.h"
#include "game/economy/snap_points.h"
#include "game/presentation/ArenaCard.h"
#include "support/case_names.h"
#include "support/game_fixture.h"
#include "support/program_run.h"

namespace bt {
namespace {

using test::Game;

struct Chooser : ::testing::Test {
  // Unlocks, the chosen arena and the quality level are set before this call, so that the screen
  // opens with them. The two frames let it settle before the first press.
  void openWith(float coins) {
    game.prefs().setFloat("Coins", coins);
    game.open("LevelSelect");
    game.frames(2);
  }
  Game game;
};

TEST_F(Chooser, TooFewCoinsAreRefusedAndNothingIsSaved) {
  // One coin below the price of 1500, the closest balance that must still be refused.
  openWith(1499);
  game.click("Map2Button");
  EXPECT_TRUE(game.logged("NO MUCH MONEY FOR MAP 2"));
  EXPECT_TRUE(game.played("error"));
  EXPECT_FALSE(game.played("lose")) << "a refusal is not a lost match";
  EXPECT_FALSE(game.active("PurchasePanel"));
  EXPECT_EQ(game.coins(), 1499);
  EXPECT_FALSE(game.prefs().has("unlockMap2"));
  EXPECT_TRUE(game.active("Lock2"));
}

TEST_F(Chooser, ExactPriceOpensThePanelAndConfirmingBuysAndSelects) {
  openWith(1500);
  game.click("Map2Button");
  ASSERT_TRUE(game.active("PurchasePanel"));
  EXPECT_EQ(game.text("PurchaseText"), "this map costs 1500 Coins, do you want to buy it?");
  game.click("PurchaseYes");
  EXPECT_FALSE(game.active("PurchasePanel"));
  EXPECT_EQ(game.coins(), 0);
  EXPECT_TRUE(game.played("success"));
  EXPECT_FALSE(game.played("win")) << "a purchase is not a won match";
  EXPECT_EQ(game.prefs().getInt("unlockMap2", 0), 1);
  // The saved number is not the arena's number: arena 2 is stored as 4 and arena 3 as 6, in the
  // preferences and in the settings alike.
  EXPECT_EQ(game.prefs().getInt("defMap", 0), 4);
  EXPECT_EQ(game.state.settings.mappa, 4);
  const auto& lines = game.engine.log().lines();
  // Stops the test here when the log is too short, since stepping back two from the end would
  // otherwise leave the vector.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"PURCHASED MAP 2", "Selected Map: 2"}));
  // The lock and the labels are read after a frame has passed, while the balance and the saved
  // values above are already right at the click.
  game.frames(1);
  EXPECT_FALSE(game.active("Lock2"));
  EXPECT_EQ(game.text("SelectedArena"), "2");
  EXPECT_EQ(game.text("CoinValue"), "0");
}

TEST_F(Chooser, CancellingChangesNothingButClosesThePanel) {
  openWith(1500);
  game.click("Map2Button");
  game.click("PurchaseNo");
  EXPECT_FALSE(game.active("PurchasePanel"));
  EXPECT_EQ(game.coins(), 1500);
  EXPECT_FALSE(game.prefs().has("unlockMap2"));
}

TEST_F(Chooser, AnUnlockedArenaIsSelectedAtOnceForFree) {
  game.prefs().setInt("unlockMap3", 1);
  // Ten coins could not buy any arena sold here, so the selection can only come from the saved
  // unlock.
  openWith(10);
  game.click("Map3Button");
  EXPECT_FALSE(game.active("PurchasePanel"));
  EXPECT_EQ(game.state.settings.mappa, 6);
  EXPECT_EQ(game.coins(), 10);
  EXPECT_TRUE(game.logged("Selected Map: 3"));
}

// The panel remembers only the arena last pressed: a refused press behind an open panel must not
// turn the confirmation into a purchase the balance cannot pay.
TEST_F(Chooser, ConfirmingAfterARefusedPressBuysNothing) {
  // Enough for arena 2 at 1500 but not for arena 3 at 3000. The refused press makes 3 the
  // remembered arena, so confirming has to check the balance again and buys neither.
  openWith(2000);
  game.click("Map2Button");
  ASSERT_TRUE(game.active("PurchasePanel"));
  game.find("Map3Button")->get<Button>()->click();  // behind the panel, as a stray tap could
  game.click("PurchaseYes");
  EXPECT_EQ(game.coins(), 2000);
  EXPECT_FALSE(game.prefs().has("unlockMap3"));
  EXPECT_FALSE(game.prefs().has("unlockMap2"));
}

// A damaged save may hold a balance that is no number; it compares as neither short nor enough,
// and must buy nothing.
TEST_F(Chooser, ABalanceThatIsNoNumberBuysNothing) {
  // Every ordering comparison with NaN is false, so a check written as "balance below price" would
  // let the purchase through. The balance itself is not compared afterwards, because NaN does not
  // even equal itself.
  openWith(std::numeric_limits<float>::quiet_NaN());
  game.click("Map2Button");
  EXPECT_TRUE(game.logged("NO MUCH MONEY FOR MAP 2"));
  EXPECT_FALSE(game.active("PurchasePanel"));
  game.find("Content")->get<Swipe_Menu_Level>()->PurchaseMaps();  // a confirmation all the same
  EXPECT_FALSE(game.prefs().has("unlockMap2"));
  EXPECT_FALSE(game.logged("PURCHASED MAP 2"));
}

TEST_F(Chooser, TwoPurchasesBeforeARefreshPayForBoth) {
  // No frame passes between the purchases: 4500 - 1500 - 3000 = 0. Had the second one worked from
  // a balance remembered at opening, 1500 would be left.
  openWith(4500);
  game.click("Map2Button");
  game.click("PurchaseYes");
  game.click("Map3Button");
  game.click("PurchaseYes");
  EXPECT_EQ(game.coins(), 0);
}

// A refused press says so on the card itself: it shakes and comes to rest where it was.
TEST_F(Chooser, ARefusedPressShakesTheCardAndThenLetsItRest) {
  openWith(1499);
  Object& face = game.object("Card2/Face");
  game.click("Map2Button");
  EXPECT_TRUE(game.played("error"));
  float widest = 0;
  // The card swings to and fro, so one sample could catch it near its resting place; the widest of
  // twenty frames is kept instead.
  for (int k = 0; k < 20; ++k) {
    game.frames(1);
    widest = std::max(widest, std::fabs(face.transform().localPosition().x));
  }
  EXPECT_GT(widest, 10) << "a shake a player can see";
  game.seconds(ArenaCard::kShakeSeconds);
  // An exact zero: the shake has to put the card back, not merely fade towards its place.
  EXPECT_EQ(face.transform().localPosition().x, 0);
  EXPECT_EQ(game.object("Card3/Face").transform().localPosition().x, 0) << "only the one pressed";
}

// A refusal says how far the balance is from the price, on the refused card only, for a while.
struct ShortfallCase {
  float coins;
  const char* map;
  const char* card;
  const char* says;
};
constexpr ShortfallCase kShortfalls[] = {
    {1499, "Map2Button", "Card2", "1 MORE COIN"},
    {0, "Map2Button", "Card2", "1500 MORE COINS"},
    {1499.5f, "Map2Button", "Card2", "1 MORE COIN"},
    {-10, "Map2Button", "Card2", "1510 MORE COINS"},
    {2999, "Map3Button", "Card3", "1 MORE COIN"},
    {120, "Map4Button", "Card4", "5880 MORE COINS"},
    {std::numeric_limits<float>::quiet_NaN(), "Map3Button", "Card3", "3000 MORE COINS"},
};

TEST_F(Chooser, ARefusalSaysHowManyCoinsAreMissing) {
  for (const ShortfallCase& c : kShortfalls) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.map);
    Game fresh;
    fresh.prefs().setFloat("Coins", c.coins);
    fresh.open("LevelSelect");
    fresh.frames(2);
    const std::string plate = std::string(c.card) + "/Face/Lock" + (c.card + 4) + "/Shortfall";
    EXPECT_FALSE(fresh.active(plate));
    fresh.click(c.map);
    fresh.frames(1);
    EXPECT_TRUE(fresh.active(plate));
    EXPECT_EQ(fresh.text(plate + "/ShortfallText"), c.says);
    fresh.seconds(ArenaCard::kShortfallSeconds + 0.1f);
    EXPECT_FALSE(fresh.active(plate)) << "the note leaves once read";
  }
}

// A refusal offers the rewarded advert that earns coins, when one is ready, through the same
// front end as the menu's: its log lines, its 150 coins, the coins flying into the wallet. The
// note then counts what is still missing. Without an advert the note only says what is missing.
struct OfferCase {
  const char* what;
  bool fill;
  float coins;
  const char* after;  // the note once the advert has paid; nullptr: gone
};
constexpr OfferCase kOffers[] = {
    {"StillShort", true, 1000, "350 MORE COINS"},
    {"NowEnough", true, 1400, nullptr},
    {"NoAdvert", false, 1000, nullptr},
};

class ChooserOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(ChooserOffer, ARefusalOffersTheRewardedAdvertWhileOneIsReady) {
  const OfferCase& c = GetParam();
  Game game;
  if (!c.fill) game.withoutAdvertFill();
  game.prefs().setFloat("Coins", c.coins);
  game.open("LevelSelect");
  game.seconds(1.5);  // the service fills a second after it starts
  EXPECT_EQ(game.active("EarnCoinsButton"), c.fill) << "the row under the cards offers it too";
  const std::string plate = "Card2/Face/Lock2/Shortfall";
  game.click("Map2Button");
  game.frames(1);
  ASSERT_TRUE(game.active(plate));
  ASSERT_EQ(game.active(plate + "/WatchForCoinsButton"), c.fill);
  if (!c.fill) {
    game.seconds(ArenaCard::kShortfallSeconds + 0.1f);
    EXPECT_FALSE(game.active(plate));
    return;
  }
  game.click(plate + "/WatchForCoinsButton");
  game.frames(1);
  EXPECT_FALSE(game.active(plate + "/WatchForCoinsButton")) << "its advert is on";
  game.seconds(HouseAds::kRewardedSeconds + 0.2);
  EXPECT_EQ(game.countLogged("Rewarded ad has completed. The user should be rewarded now."), 1);
  EXPECT_EQ(game.coins(), c.coins + 150);
  EXPECT_NE(game.find("RewardFlight"), nullptr) << "the coins fly to the wallet";
  EXPECT_EQ(game.active(plate), c.after != nullptr);
  if (c.after) {
    EXPECT_EQ(game.text(plate + "/ShortfallText"), c.after);
  }
  game.seconds(ArenaCard::kOfferSeconds);
  EXPECT_FALSE(game.active(plate)) << "the note leaves in the end";
}

INSTANTIATE_TEST_SUITE_P(Adverts, ChooserOffer, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.what); });

// Under the cards, the next arena for sale and how far the balance goes towards its price.
struct ProgressCase {
  float coins;
  int unlockedUpTo;  // arenas 2 … this one bought
  const char* arena;
  const char* amount;
  float fill;
};
constexpr ProgressCase kProgress[] = {
    {0, 1, "SKULL", "0 / 1500", 0},
    {750, 1, "SKULL", "750 / 1500", 0.5f},
    {2000, 1, "SKULL", "1500 / 1500", 1},
    {2000, 2, "WESTERN", "2000 / 3000", 2 / 3.0f},
    {-10, 3, "WINTER", "0 / 6000", 0},
    {std::numeric_limits<float>::quiet_NaN(), 1, "SKULL", "0 / 1500", 0},
    {50, 5, "", "", 1},
};

TEST(ChooserProgress, ShowsHowFarTheCoinsGoTowardsTheNextArena) {
  for (const ProgressCase& c : kProgress) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, bought up to " << c.unlockedUpTo);
    Game game;
    game.prefs().setFloat("Coins", c.coins);
    for (int n = 2; n <= c.unlockedUpTo; ++n)
      game.prefs().setInt("unlockMap" + std::to_string(n), 1);
    game.open("LevelSelect");
    game.frames(2);
    EXPECT_EQ(game.text("NextArena"), *c.arena ? "NEXT ARENA" : "ALL ARENAS UNLOCKED");
    EXPECT_EQ(game.text("NextArenaName"), c.arena);
    EXPECT_EQ(game.text("ProgressAmount"), c.amount);
    EXPECT_NEAR(game.component<Image>("ProgressFill").fillAmount, c.fill, 1e-4f);
  }
}

TEST(CoinsMissing, NothingIsMissingFromAnAmpleBalance) {
  EXPECT_EQ(coinsMissing(1500, 1500), 0);
  EXPECT_EQ(coinsMissing(9000, 1500), 0);
  EXPECT_EQ(coinsMissing(1499.9f, 1500), 1);
}

// The side cards stand half off the screen: their words would read cut, so only the middle
// card's title and button say anything.
TEST_F(Chooser, OnlyTheMiddleCardShowsItsWords) {
  openWith(0);
  game.seconds(1);
  int speaking = 0;
  for (int n = 1; n <= static_cast<int>(kArenaCount); ++n) {
    const std::string card = "Card" + std::to_string(n);
    const bool title = game.active(card + "/Face/Title");
    EXPECT_EQ(title, game.active(card + "/Face/Map" + std::to_string(n) + "Button/Label")) << card;
    speaking += title;
  }
  EXPECT_EQ(speaking, 1);
}

TEST_F(Chooser, APurchaseCelebratesOnTheCardAndTidiesUpAfter) {
  openWith(1500);
  game.click("Map2Button");
  game.click("PurchaseYes");
  EXPECT_TRUE(game.played("success"));
  game.frames(1);
  ASSERT_TRUE(game.active("Card2/Face/Celebration"));
  EXPECT_TRUE(game.active("Card2/Face/Celebration/OpenLock"));
  EXPECT_TRUE(game.find("Card2/Face/Celebration/Coin"));
  EXPECT_FALSE(game.active("Lock2"));
  game.seconds(ArenaCard::kCelebrationSeconds);
  EXPECT_FALSE(game.find("Card2/Face/Celebration")) << "nothing of the party is left behind";
}

TEST_F(Chooser, AtTheLowestQualityAPurchaseThrowsNoPieces) {
  // Only the flying pieces depend on the quality level; the opening lock is still shown, so the
  // purchase is confirmed to the player at any setting tested.
  game.engine.quality().setLevel(0);
  openWith(1500);
  game.click("Map2Button");
  game.click("PurchaseYes");
  game.frames(1);
  EXPECT_TRUE(game.active("Card2/Face/Celebration/OpenLock"));
  EXPECT_FALSE(game.find("Card2/Face/Celebration/Coin"));
  EXPECT_FALSE(game.find("Card2/Face/Celebration/Confetti"));
}

// Each card's button says what a press on it will do.
TEST_F(Chooser, EachButtonSaysWhatAPressWillDo) {
  game.prefs().setInt("unlockMap3", 1);
  game.prefs().setInt("defMap", 6);
  game.state.settings.mappa = 6;
  openWith(0);
  EXPECT_EQ(game.text("Map1Button/Label"), "SELECT");
  EXPECT_EQ(game.text("Map2Button/Label"), "UNLOCK");
  EXPECT_EQ(game.text("Map3Button/Label"), "CHOSEN");
  // Arena 1 can be selected with no coins and no saved unlock. The label "CHOSEN" moves to it, and
  // arena 3 falls back to "SELECT" because it stays unlocked.
  game.click("Map1Button");
  game.frames(1);
  EXPECT_EQ(game.text("Map1Button/Label"), "CHOSEN");
  EXPECT_EQ(game.text("Map3Button/Label"), "SELECT");
}

// The press itself clicks, whatever it leads to; a refusal adds its own sound to the click.
TEST_F(Chooser, EveryPressOnTheScreenClicks) {
  openWith(0);
  game.click("Map1Button");
  EXPECT_EQ(game.played("click"), 1);
  // The counts add up over the test, so each press must raise the click count by exactly one,
  // including the refused one.
  game.click("Map2Button");
  EXPECT_EQ(game.played("click"), 2);
  EXPECT_EQ(game.played("error"), 1);
  game.click("BackButton");
  EXPECT_EQ(game.played("click"), 3);
}

struct SnapCase {
  std::size_t cards;
  float value;
  int owner;  // -1: none
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

// A card owns the values less than half a gap from its point. With five cards the gap is 0.25, so
// 0.124 belongs to card 0, 0.126 to card 1, and 0.125 lies on the border and belongs to none. A
// single card has no gap and so no window, and owns nothing even at 0.
TEST_P(SnapTest, EachCardOwnsTheOpenWindowAroundItsPoint) {
  const SnapCase& c = GetParam();
  const auto pos = snapPoints(c.cards);
  const auto owner = cardOwning(c.value, pos);
  EXPECT_EQ(owner ? static_cast<int>(*owner) : -1, c.owner);
}

INSTANTIATE_TEST_SUITE_P(Strip, SnapTest,
                         ::testing::Values(SnapCase{5, 0.0f, 0}, SnapCase{5, 0.124f, 0},
                                           SnapCase{5, 0.125f, -1}, SnapCase{5, 0.126f, 1},
                                           SnapCase{5, 0.5f, 2}, SnapCase{5, 0.875f, -1},
                                           SnapCase{5, 1.0f, 4}, SnapCase{2, 0.5f, -1},
                                           SnapCase{2, 0.6f, 1}, SnapCase{1, 0.0f, -1},
                                           SnapCase{0, 0.0f, -1}),
                         [](const auto& info) {
                           // Test names must be unique and free of dots; three decimals keep
                           // 0.124, 0.125 and 0.126 apart.
                           return "Cards" + std::to_string(info.param.cards) + "At" +
                                  test::decimalName(info.param.value, 3);
                         });

TEST(SnapPoints, FiveCardsStandAQuarterApart) {
  EXPECT_EQ(snapPoints(5), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
}

// The strip under a held finger: the value the finger left, then let go.
struct Strip : ::testing::Test {
  void SetUp() override {
    game.open("LevelSelect");
    game.frames(1);
    bar = game.find("ArenaScrollbar")->get<Scrollbar>();
  }
  void releaseAt(float value) {
    game.engine.input().pointerPress({10, 10});
    bar->setValue(value);
    game.frames(1);
    game.engine.input().pointerRelease({10, 10});
    game.frames(1);
  }
  Vec3 cardScale(std::size_t n) {
    return game.find("Card" + std::to_string(n))->transform().localScale();
  }
  // Where the strip stands at each arena's card, and halfway between the first two.
  const std::vector<float> points = snapPoints(kArenaCount);
  const float border = (points[0] + points[1]) / 2;
  Game game;
  Scrollbar* bar = nullptr;
};

TEST_F(Strip, LettingGoGlidesToTheNearestCardAndSizesTheCards) {
  releaseAt(points[1] + (points[1] - points[0]) / 5);
  game.frames(120);
  EXPECT_NEAR(bar->value(), points[1], 1e-3f);
  EXPECT_EQ(cardScale(2).x, 1);
  EXPECT_NEAR(cardScale(1).x, 0.8f, 1e-3f);
  EXPECT_NEAR(cardScale(kArenaCount).y, 0.8f, 1e-3f);
}

TEST_F(Strip, LettingGoOnAWindowBorderNeitherGlidesNorSizes) {
  game.frames(60);  // the first card is centred and the others have shrunk
  const Vec3 before = cardScale(2);
  releaseAt(border);
  game.frames(30);
  EXPECT_EQ(bar->value(), border);
  EXPECT_EQ(cardScale(2).x, before.x);
}

// The confirmation panel lies over the strip: a finger dragged across it must not scroll the
// arenas behind, nor change which one the panel stands for.
TEST_F(Strip, ADragOnThePurchasePanelLeavesTheStripAlone) {
  game.prefs().setFloat("Coins", 1500);
  game.frames(60);
  game.click("Map2Button");
  ASSERT_TRUE(game.active("PurchasePanel"));
  const Vec2 screen = game.engine.screenSize();
  game.engine.input().pointerPress({screen.x * 0.8f, screen.y * 0.5f});
  for (int k = 1; k <= 10; ++k) {
    game.engine.input().pointerMove({screen.x * (0.8f - 0.06f * k), screen.y * 0.5f});
    game.frames(1);
  }
  game.engine.input().pointerRelease({screen.x * 0.2f, screen.y * 0.5f});
  game.frames(1);
  EXPECT_EQ(bar->value(), 0);
  // Without the panel the same drag scrolls.
  game.click("PurchaseNo");
  game.engine.input().pointerPress({screen.x * 0.8f, screen.y * 0.5f});
  for (int k = 1; k <= 10; ++k) {
    game.engine.input().pointerMove({screen.x * (0.8f - 0.06f * k), screen.y * 0.5f});
    game.frames(1);
  }
  EXPECT_GT(bar->value(), (points[1] - points[0]) / 2) << "at least half a card on";
}

// A second run on the same preference file finds what the first one bought and chose.
TEST(ChooserRestart, UnlocksAndTheSelectedArenaSurviveARestart) {
  test::Program program;
  {
    // The inner block closes the stream, which writes the file out before the program starts and
    // reads it.
    std::ofstream f(program.prefsFile());
    f << R"({"format":"blocktoe-prefs","version":1,"values":{"Coins":{"float":1600}}})";
  }
  const test::RunResult first = program.play(
      "frames 2\nclick VsCpuButton\nframes 60\nclick Map2Button\n"
      "click PurchaseYes\nframes 2\n");
  ASSERT_EQ(first.status, 0) << first.err;

  const test::RunResult second = program.play(
      "frames 2\nclick VsCpuButton\nframes 60\nprint object SelectedArena\n"
      "print object Lock2\nprint object CoinValue\n");
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string& shown = second.out;
  EXPECT_NE(shown.find(R"("name":"SelectedArena","active":true,"local":)"), std::string::npos);
  EXPECT_NE(shown.find(R"("text":"2",)"), std::string::npos) << shown;
  EXPECT_NE(shown.find(R"({"name":"Lock2","active":false)"), std::string::npos) << shown;
  // What remains of 1600 after the purchase at 1500, read back by the second run. The quotes on
  // both sides keep a longer number from matching.
  EXPECT_NE(shown.find(R"("text":"100",)"), std::string::npos) << shown;
}

}  // namespace
}  // namespace bt
