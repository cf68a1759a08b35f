// Every label of the game's screens, with the longest values the game can show, set inside its
// box in every language: on one line unless it is meant to break, within the box's width and
// height, and in the same place on windows of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/text_cache.h"
#include "engine/render/ui_pass.h"
#include "engine/ui/layout.h"
#include "game/words/language_choice.h"
#include "support/game_fixture.h"

namespace bt {
namespace {

// Portrait phones tall and classic, a small one, a tablet and a landscape desktop window.
constexpr Vec2 kWindows[] = {{540, 960}, {1080, 1920}, {1080, 2400},
                             {390, 844}, {1536, 2048}, {1280, 720}};

// The longest whole balance the wallet writes without an exponent, and below zero.
constexpr float kLongestBalance = -999999919882240.0f;

struct ScreenCase {
  const char* name;
  const char* scene;
  std::function<void(test::Game&)> setUp;
};

const ScreenCase kScreens[] = {
    {"MenuWithTenThousandCoins", "Menu", [](test::Game& g) { g.prefs().setFloat("Coins", 10000); }},
    {"MenuWithTheLongestBalances", "Menu",
     [](test::Game& g) {
       g.prefs().setFloat("Coins", kLongestBalance);
       g.prefs().setFloat("Gold", kLongestBalance);
     }},
    {"PurchaseOfTheDearestArena", "LevelSelect",
     [](test::Game& g) {
       g.prefs().setFloat("Coins", 9999999);
       g.open("LevelSelect");
       g.frames(30);
       g.click("Map5Button");
     }},
    // The longest count a refusal says, over the advert it offers; the note is still up when the
    // labels are looked at.
    {"RefusalOfTheDearestArenaWithItsOffer", "LevelSelect",
     [](test::Game& g) {
       g.prefs().setFloat("Coins", 0);
       g.open("LevelSelect");
       g.seconds(1.5);
       g.click("Map5Button");
     }},
    {"SettingsAtEveryLevelsLongestLine", "SettingsMenu",
     [](test::Game& g) {
       g.open("SettingsMenu");
       g.frames(10);
       g.click("VeryLowButton");
     }},
    {"WinnerWithTheLargestScores", "Lv1_Winner",
     [](test::Game& g) {
       g.state.board(1).scoreX = std::numeric_limits<std::int32_t>::max();
       g.state.board(1).scoreO = std::numeric_limits<std::int32_t>::min();
       g.prefs().setText("currentWinner", "Cross Winner");
     }},
    {"SettingsLanguagePanel", "SettingsMenu",
     [](test::Game& g) {
       g.open("SettingsMenu");
       g.frames(10);
       g.click("LanguageButton");
     }},
    {"NoConnection", "NoConnections", [](test::Game&) {}},
    {"MenuCredits", "Menu",
     [](test::Game& g) {
       g.open("Menu");
       g.frames(30);
       g.click("CreditsButton");
     }},
};

int meantLines(const Text& t) {
  return 1 + static_cast<int>(std::count(t.text.begin(), t.text.end(), '\n'));
}

class TextFit : public ::testing::TestWithParam<std::tuple<ScreenCase, LanguageInfo>> {
 protected:
  void SetUp() override {
    std::string whyNot;
    ASSERT_TRUE(texts.open(whyNot)) << whyNot;
  }
  TextCache texts;
};

TEST_P(TextFit, EveryLabelStaysInsideItsBoxOnEveryWindow) {
  const auto& [c, language] = GetParam();
  test::Game game;
  speakLanguage(game.engine, game.state, language.language);
  texts.follow(&game.engine.wording());
  c.setUp(game);
  if (game.engine.scene().name() != c.scene) game.open(c.scene);
  game.seconds(4);
  int checked = 0;
  const auto visit = [&](auto& self, const Object& o) -> void {
    if (!o.activeSelf()) return;
    const Text* t = o.get<Text>();
    const UiRect* rect = o.get<UiRect>();
    if (t && rect && !t->text.empty()) {
      ++checked;
      const Vec2 box = rect->size;
      const LaidOutText& laid = texts.get(textRequestOf(*t, box));
      const std::string what = o.name() + " \"" + game.engine.wording().say(t->text) + "\"";
      if (!t->wrap) {
        EXPECT_EQ(laid.lines, meantLines(*t)) << what;
      }
      EXPECT_LE(laid.extent.x, box.x * TextSetter::kFill + 0.01f) << what;
      if (laid.lines > 1) {
        EXPECT_LE(laid.extent.y, box.y + 0.01f) << what;
      }
      for (const Vec2 window : kWindows) {
        const auto placement = screenPlacementOf(o, window);
        if (!placement) continue;
        const TextFrame frame = textFrameOf(*placement, window, 1);
        const float halfWidth = laid.extent.x * 0.5f * std::fabs(frame.scale.x);
        const float room = (placement->rect.max.x - placement->rect.min.x) * 0.5f;
        EXPECT_LE(halfWidth, room + 0.01f)
            << what << " on a " << window.x << " x " << window.y << " window";
        EXPECT_NEAR(frame.center.x, placement->rect.center().x, 0.01f) << what;
      }
    }
    for (const auto& child : o.children()) self(self, *child);
  };
  for (const auto& root : game.engine.scene().roots()) visit(visit, *root);
  EXPECT_GT(checked, 2) << "no labels found on " << c.scene;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::ValuesIn(kLanguages)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::string(std::get<1>(info.param).code);
                         });

// The balance that used to break onto two lines, and up to five figures, keep their full size.
TEST(WalletText, BalancesUpToFiveFiguresKeepTheirSizeOnOneLine) {
  TextCache texts;
  std::string whyNot;
  ASSERT_TRUE(texts.open(whyNot)) << whyNot;
  test::Game game;
  game.open("Menu");
  const Object* coins = game.find("CoinValue");
  ASSERT_NE(coins, nullptr);
  const Text& t = *coins->get<Text>();
  for (const char* balance : {"10000", "99999", "-9999"}) {
    const LaidOutText& laid =
        texts.get({balance, t.face, t.fontSize, coins->get<UiRect>()->size, t.wrap, t.align});
    EXPECT_EQ(laid.lines, 1) << balance;
    EXPECT_FLOAT_EQ(laid.size, t.fontSize) << balance << " was set smaller";
  }
}

// A sentence meant to wrap breaks between words, and only there, and grows no wider than its
// box; a word too long for the box is set smaller rather than cut.
TEST(TextSetting, WrappingBreaksBetweenWordsAndShrinksWhatCannotBreak) {
  TextCache texts;
  std::string whyNot;
  ASSERT_TRUE(texts.open(whyNot)) << whyNot;
  const TextRequest sentence{"this map costs 1500 Coins, do you want to buy it?",
                             TextFace::Body,
                             50,
                             {840, 240},
                             true,
                             TextAlign::Center};
  const LaidOutText& wrapped = texts.get(sentence);
  EXPECT_EQ(wrapped.lines, 2);
  EXPECT_FLOAT_EQ(wrapped.size, 50);
  EXPECT_LE(wrapped.extent.x, 840 * TextSetter::kFill);

  TextRequest word = sentence;
  word.text = "Unbreakablewordthatislongerthanitsbox";
  const LaidOutText& squeezed = texts.get(word);
  EXPECT_EQ(squeezed.lines, 1);
  EXPECT_LT(squeezed.size, 50);
  EXPECT_LE(squeezed.extent.x, 840 * TextSetter::kFill);
}

// Drawing the same label again reuses its layout; another string gets one of its own, and a
// layout not drawn for a while is forgotten.
TEST(TextSetting, ALabelIsSetOnceAndForgottenWhenNoLongerDrawn) {
  TextCache texts;
  std::string whyNot;
  ASSERT_TRUE(texts.open(whyNot)) << whyNot;
  const TextRequest a{"1500", TextFace::Display, 64, {220, 80}, false, TextAlign::Center};
  const LaidOutText* first = &texts.get(a);
  const GlyphVertex* vertices = first->vertices.data();
  EXPECT_EQ(first->vertices.size(), 4u * 6u);
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(&texts.get(a), first);
    texts.endFrame();
  }
  EXPECT_EQ(texts.get(a).vertices.data(), vertices);
  TextRequest b = a;
  b.text = "1510";
  texts.get(b);
  EXPECT_EQ(texts.size(), 2u);
  for (int frame = 0; frame < 300; ++frame) {
    texts.get(a);
    texts.endFrame();
  }
  EXPECT_EQ(texts.size(), 1u);
}

// A label is drawn in the words the game hands in, in capitals where it asks for them, and set
// again in the new words the moment they change, whatever was set before.
TEST(TextSetting, ALabelIsSetInTheWordsInUseAndAgainWhenTheyChange) {
  TextCache texts;
  std::string whyNot;
  ASSERT_TRUE(texts.open(whyNot)) << whyNot;
  Wording wording;
  texts.follow(&wording);
  const TextRequest play{"PLAY", TextFace::Display, 64, {}, false, TextAlign::Center};
  EXPECT_EQ(texts.get(play).vertices.size(), 4u * 6u);
  wording.use([](std::string_view text) { return text == "PLAY" ? "spielen" : std::string(text); });
  texts.follow(&wording);
  EXPECT_EQ(texts.get(play).vertices.size(), 7u * 6u);
  TextRequest shouted = play;
  shouted.capitals = true;
  const float small = texts.get(play).extent.x;
  EXPECT_GT(texts.get(shouted).extent.x, small) << "SPIELEN is wider than spielen";
  texts.follow(nullptr);
  EXPECT_EQ(texts.get(play).vertices.size(), 4u * 6u);
}

// Broken UTF-8 costs a replacement glyph, never a crash or a read past the end.
TEST(TextSetting, BrokenUtf8IsSetAsReplacementGlyphs) {
  TextCache texts;
  std::string whyNot;
  ASSERT_TRUE(texts.open(whyNot)) << whyNot;
  for (const char* text : {"\xC3", "A\xE2\x82", "\xFF\xFE", "caff\xC3\xA8"}) {
    const LaidOutText& laid =
        texts.get({text, TextFace::Body, 40, {400, 80}, false, TextAlign::Left});
    EXPECT_EQ(laid.lines, 1) << text;
    EXPECT_FALSE(laid.vertices.empty()) << text;
  }
}

}  // namespace
}  // namespace bt
