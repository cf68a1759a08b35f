#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"
#include "game/arenas/catalogue.h"
#include "game/results/WinnerUIScript.h"
#include "support/case_names.h"
#include "support/game_fixture.h"

namespace bt {
namespace {

using test::Game;

struct Outcome {
  const char* label;
  const char* clip;  // nullptr: silence
  bool countsForPlayerOne;
};

constexpr Outcome kOutcomes[] = {
    {"Cross Winner", "win", true}, {"Circle Winner", "win", false},
    {"Ai Winner", "lose", false},  {"Draw", "draw", false},
    {"", nullptr, false},
};

class WinnerScreenTest : public ::testing::TestWithParam<std::tuple<int, Outcome>> {};

TEST_P(WinnerScreenTest, ShowsOutcomeScoresAndSoundAndCountsOnArenasTwoToFive) {
  const auto [arena, outcome] = GetParam();
  Game game;
  game.state.board(arena).scoreX = 3;
  game.state.board(arena).scoreO = 1;
  game.prefs().setInt("Score Saved", 4);
  if (*outcome.label) game.prefs().setText("currentWinner", outcome.label);
  game.open("Lv" + std::to_string(arena) + "_Winner");
  game.frames(2);

  const std::string prefix(arenaRow(arena).winner.prefix);
  EXPECT_EQ(game.text(prefix + "/TextWinner"), outcome.label);
  EXPECT_EQ(game.text(prefix + "/WinX"), "Score X: 3");
  EXPECT_EQ(game.text(prefix + "/WinO"), "Score O: 1");
  const bool counts = arena > 1 && outcome.countsForPlayerOne;
  EXPECT_EQ(game.prefs().getInt("Score Saved", 0), counts ? 5 : 4);
  EXPECT_EQ(game.countLogged("score saved: 4"), 1);
  EXPECT_EQ(game.countLogged("score saved: 5"), counts ? 2 : 0);
  for (const char* clip : {"win", "lose", "draw"})
    EXPECT_EQ(game.played(clip), outcome.clip && std::string(outcome.clip) == clip) << clip;
}

INSTANTIATE_TEST_SUITE_P(AllArenas, WinnerScreenTest,
                         ::testing::Combine(::testing::Range(1, static_cast<int>(kArenaCount) + 1),
                                            ::testing::ValuesIn(kOutcomes)),
                         [](const auto& info) {
                           const std::string label =
                               test::identifier(std::get<1>(info.param).label);
                           return "Arena" + std::to_string(std::get<0>(info.param)) +
                                  (label.empty() ? "NoOutcome" : label);
                         });

struct WayOn {
  const char* control;
  const char* scene;
};

class WinnerWayOnTest : public ::testing::TestWithParam<WayOn> {};

TEST_P(WinnerWayOnTest, ForgetsTheOutcomeAndRemovesTheBanner) {
  Game game;
  game.readyAdverts();
  game.prefs().setText("currentWinner", "Draw");
  game.open("Lv3_Winner");
  game.frames(2);
  ASSERT_TRUE(game.active("AdBannerStrip"));
  game.click(GetParam().control);
  EXPECT_EQ(game.engine.scene().name(), GetParam().scene);
  EXPECT_FALSE(game.prefs().has("currentWinner"));
  EXPECT_FALSE(game.active("AdBannerStrip"));
}

INSTANTIATE_TEST_SUITE_P(Controls, WinnerWayOnTest,
                         ::testing::Values(WayOn{"BackButton", "Level_03"},
                                           WayOn{"ExitButton", "Menu"}),
                         [](const auto& info) { return std::string(info.param.control); });

// A hand-edited save may hold the largest count there is; one more win must not overflow it.
TEST(WinnerScreen, ACountAtItsTopStaysThere) {
  Game game;
  game.prefs().setInt("Score Saved", std::numeric_limits<int>::max());
  game.prefs().setText("currentWinner", "Cross Winner");
  game.open("Lv2_Winner");
  game.frames(2);
  EXPECT_EQ(game.prefs().getInt("Score Saved", 0), std::numeric_limits<int>::max());
}

// Waiting for their drop above the screen, they would peek in at its top edge (or show whole on
// a tall phone): the outcome and both ways on stay unseen until their drop begins.
TEST(WinnerScreenEntry, EachDroppingElementIsUnseenUntilItsDropBegins) {
  constexpr std::pair<const char*, double> kDrops[] = {
      {"WinX", 0.4}, {"WinBox", 0.7}, {"TextWinner", 1.1}, {"BackButton", 3}, {"ExitButton", 3.5}};
  Game game;
  game.engine.quality().level = 2;
  game.prefs().setText("currentWinner", "Draw");
  game.open("Lv4_Winner");
  for (const auto& [name, begins] : kDrops) {
    game.runUntil(begins - 0.05);
    EXPECT_EQ(opacityOf(game.object(name)), 0) << name << " before " << begins;
  }
  game.runUntil(4.2);
  for (const auto& [name, begins] : kDrops) EXPECT_EQ(opacityOf(game.object(name)), 1) << name;
}

// The connectivity check can take the player off a winner screen, and from there to the menu,
// without either of the screen's two ways on: its banner went on lying over the menu's corner,
// where it swallowed the presses meant for the coins button.
TEST(WinnerScreenBanner, LeavesWithItsScreenWhicheverWayTheScreenIsLeft) {
  Game game;
  game.readyAdverts();
  game.prefs().setText("currentWinner", "Cross Winner");
  game.open("Lv2_Winner");
  game.seconds(1.5);
  ASSERT_NE(game.find("AdBanner"), nullptr) << "the screen shows its banner";
  game.open("NoConnections");
  game.frames(2);
  EXPECT_EQ(game.find("AdBanner"), nullptr);
  game.click("MenuButton");
  game.seconds(4);
  game.resize({540, 960});
  Object& coins = game.object("AdsButton");
  const Vec2 middle = screenRectOf(coins, Vec2{540, 960})->center();
  EXPECT_EQ(UiInput::buttonAt(game.engine, middle), coins.get<Button>());
}

struct MoodCase {
  const char* outcome;
  const char* shown;  // the one mood group of the outcome
};
constexpr MoodCase kMoods[] = {{"Cross Winner", "WinMood"},
                               {"Circle Winner", "WinMood"},
                               {"Ai Winner", "LossMood"},
                               {"Draw", "DrawMood"},
                               {"", "DrawMood"}};

// A win celebrates with a glow, a trophy and confetti; a loss is sober, a draw neutral; on every
// arena, and only one mood at a time.
TEST(WinnerScreenMood, EachOutcomeShowsItsOwnMoodAndNoOther) {
  for (const int arena : {1, 5})
    for (const MoodCase& m : kMoods) {
      Game game;
      if (*m.outcome) game.prefs().setText("currentWinner", m.outcome);
      game.open("Lv" + std::to_string(arena) + "_Winner");
      const bool win = std::string_view(m.shown) == "WinMood";
      for (const char* group : {"WinMood", "LossMood", "DrawMood"})
        EXPECT_EQ(game.active(group), std::string_view(group) == m.shown)
            << group << " after \"" << m.outcome << "\" on arena " << arena;
      EXPECT_EQ(game.active("Trophy"), win) << m.outcome;
      EXPECT_EQ(game.active("Confetti"), win) << m.outcome;
    }
}

// The overlay draws in tree order: whatever comes after the confetti lies over it. The card, every
// label and every control of a win must, on every arena, so no piece ever falls across them.
TEST(WinnerScreenMood, TheConfettiFallsBehindTheCardAndEveryLabelAndControl) {
  for (const Arena& row : kArenas) {
    Game game;
    game.prefs().setText("currentWinner", "Cross Winner");
    game.open(std::string(row.rules.winnerScene));
    game.seconds(4.5);
    const Object* canvas = game.object("Confetti").parent();
    bool confettiDrawn = false;
    game.engine.forEachObject([&](Object& o) {
      if (!o.activeInHierarchy()) return;
      const Object* up = o.parent();
      while (up && up != canvas) up = up->parent();
      if (!up) return;  // another overlay, such as the banner advert, with its own order
      if (o.name() == "Confetti") confettiDrawn = true;
      const Text* text = o.get<Text>();
      const bool mustLieOver =
          (text && !text->text.empty()) || o.get<Button>() || o.name() == "WinBox";
      if (mustLieOver) {
        EXPECT_TRUE(confettiDrawn)
            << o.name() << " lies under the confetti on arena " << row.rules.number;
      }
    });
    EXPECT_TRUE(confettiDrawn) << "a win rains confetti";
  }
}

// The card lets the sky show through, and so it would the confetti falling behind it: no piece is
// drawn where the card is, on a classic and a tall phone, all through the rain.
TEST(WinnerScreenMood, NoConfettiIsSeenThroughTheCard) {
  for (const Vec2 shape : {Vec2{540, 960}, Vec2{1080, 2400}}) {
    Game game;
    game.resize(shape);
    game.prefs().setText("currentWinner", "Cross Winner");
    game.open("Lv4_Winner");
    int seen = 0;
    for (int frame = 0; frame < 6 * 60; frame += 5) {
      game.frames(5);
      const auto card = screenRectOf(game.object("WinBox"), game.engine.screenFrame());
      ASSERT_TRUE(card);
      for (const auto& piece : game.object("Confetti").children()) {
        if (opacityOf(*piece) == 0) continue;
        const auto at = screenRectOf(*piece, game.engine.screenFrame());
        if (!at) continue;
        ++seen;
        const bool apart = at->max.x <= card->min.x || card->max.x <= at->min.x ||
                           at->max.y <= card->min.y || card->max.y <= at->min.y;
        EXPECT_TRUE(apart) << "a piece shows through the card at frame " << frame << " on "
                           << shape.x << "x" << shape.y;
      }
    }
    EXPECT_GT(seen, 0) << "the rain falls round the card";
  }
}

// What a result pays is saved at once, as the rewards say; the wallet's digits the player reads
// count up to it as the coins fly in from the card, and a result that pays nothing flies none.
struct HarvestCase {
  const char* what;
  int gameMode;
  const char* outcome;
  float loseCount;  // before the match
  float paid;
};
constexpr HarvestCase kHarvests[] = {
    {"WinAgainstTheCpu", 1, "Cross Winner", 0, 10},
    {"EighthLoss", 1, "Ai Winner", 7, 25},
    {"PlainLoss", 1, "Ai Winner", 0, 0},
    {"TwoPlayers", 2, "Cross Winner", 0, 0},
};

class WinnerCoins : public ::testing::TestWithParam<HarvestCase> {};

TEST_P(WinnerCoins, TheWalletCountsUpAsThePaidCoinsLand) {
  const HarvestCase& c = GetParam();
  constexpr float kBefore = 120;
  Game game;
  game.withoutAdvertFill();
  game.state.settings.gameMode = c.gameMode;
  game.prefs().setFloat("Coins", kBefore);
  game.prefs().setFloat("Lose Count", c.loseCount);
  game.prefs().setText("currentWinner", c.outcome);
  game.open("Lv2_Winner");
  game.frames(2);
  EXPECT_EQ(game.coins(), kBefore + c.paid) << "saved when the rewards pay";
  EXPECT_EQ(game.text("CoinValue"), std::to_string(int(kBefore + c.paid)));
  float shown = kBefore;
  bool flew = false;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    game.frames(1);
    flew = flew || game.find("HarvestCoin");
    const bool counting = game.active("CoinTally");
    EXPECT_EQ(opacityOf(game.object("CoinValue")), counting ? 0 : 1) << "one number at a time";
    const float now = counting ? std::stof(game.text("CoinTally")) : game.coins();
    EXPECT_GE(now, shown) << "the count never goes back, frame " << frame;
    EXPECT_LE(now, kBefore + c.paid);
    if (counting) {
      EXPECT_LT(now, kBefore + c.paid) << "a finished count gives the wallet back";
    }
    shown = now;
  }
  EXPECT_EQ(flew, c.paid > 0);
  EXPECT_FALSE(game.active("CoinTally"));
  EXPECT_EQ(opacityOf(game.object("CoinValue")), 1);
  EXPECT_EQ(game.find("HarvestCoin"), nullptr) << "every coin has landed";
}

INSTANTIATE_TEST_SUITE_P(Results, WinnerCoins, ::testing::ValuesIn(kHarvests),
                         [](const auto& info) { return std::string(info.param.what); });

// Each arena's result screen takes its sky, its card and its scenery from its own row.
TEST(WinnerScreenTheme, NoTwoArenasShareASkyACardOrABackdrop) {
  std::vector<std::tuple<Color, Color, Backdrop>> looks;
  for (const Arena& row : kArenas) {
    Game game;
    game.open(std::string(row.rules.winnerScene));
    looks.emplace_back(game.component<Image>("Background").color,
                       game.component<Image>("WinBox").color, row.winner.backdrop);
    EXPECT_EQ(game.component<Image>("Background").color, row.theme.skyBottom);
  }
  for (std::size_t a = 0; a < looks.size(); ++a)
    for (std::size_t b = a + 1; b < looks.size(); ++b) {
      EXPECT_NE(std::get<0>(looks[a]), std::get<0>(looks[b])) << a + 1 << " and " << b + 1;
      EXPECT_NE(std::get<1>(looks[a]), std::get<1>(looks[b])) << a + 1 << " and " << b + 1;
      EXPECT_NE(std::get<2>(looks[a]), std::get<2>(looks[b])) << a + 1 << " and " << b + 1;
    }
}

}  // namespace
}  // namespace bt
