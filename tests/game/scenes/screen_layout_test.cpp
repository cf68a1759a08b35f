// Every screen of the game on every window shape a player brings, played through the headless
// runner at that size and with that phone's notch and home-indicator bands: each control lies
// inside the window and out of the bands, a press anywhere on it reaches it, each label is set in
// its box at a readable size and stays on its button and on the screen, and the board fits the
// width with room to spare; no two controls overlap, and the turn label clears the score. A
// screen laid out for one shape shows its faults only on the others, and one language's words
// only in that language; and no label is left out of the table of words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/raycast.h"
#include "engine/render/text_cache.h"
#include "engine/services/ads.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_strip.h"
#include "engine/ui/ui_input.h"
#include "game/match/cells.h"
#include "game/words/words.h"
#include "support/game_run.h"

namespace bt {
namespace {

struct Shape {
  const char* name;
  Vec2 size;
  const char* safeArea;  // as --safe-area takes it; empty: none
};

const Shape kShapes[] = {
    {"TallPhone19_5by9WithNotch", {1170, 2532}, "141,0,102,0"},
    {"TallPhone20by9WithCutOut", {1080, 2400}, "110,0,66,0"},
    {"TurnedPhoneWithItsNotchOnTheLeft", {1080, 2400}, "0,0,66,120"},
    {"ClassicPhone16by9", {1080, 1920}, ""},
    {"SmallClassicPhone", {540, 960}, ""},
    {"Tablet4by3", {1536, 2048}, ""},
    {"Desktop720p", {1280, 720}, ""},
    {"Desktop1080p", {1920, 1080}, ""},
};

struct Screen {
  const char* name;
  std::string script;  // from where the screen before it left the run
  void (*then)(test::GameRun&) = nullptr;
  bool controls = true;  // a loading screen has nothing to press
};

// After the intro, with the turn label risen to where it stays.
std::string arena(int n) { return "load Level_0" + std::to_string(n) + "\nwait 5.5\n"; }
std::string winner(int n) { return "load Lv" + std::to_string(n) + "_Winner\nwait 5\n"; }

// In the order a player meets them; each script goes on from the screen before.
const Screen kScreens[] = {
    {"main menu", "wait 5\n"},
    {"rules", "click RulesButton\nwait 1.5\n"},
    {"credits", "load Menu\nwait 5\nclick CreditsButton\nwait 1.5\n"},
    {"coins panel", "load Menu\nwait 5\nclick AdsButton\nwait 1.5\n"},
    {"rewarded advert", "click WatchAdButton\nwait 1\n"},
    {"settings", "wait 5\nload SettingsMenu\nwait 2\n"},
    {"language panel", "click LanguageButton\nwait 0.5\n"},
    {"no connection", "load NoConnections\nwait 1\n"},
    {"arena chooser",
     "load Menu\nwait 1\ncall GameSettings GameMode_CPU\nload LevelSelect\nwait 2\n"},
    {"purchase prompt", "click Map2Button\nwait 1\n"},
    {"loading screen", "click PurchaseNo\nwait 0.5\nclick PlayButton\nframes 20\n", nullptr, false},
    {"arena 1", arena(1)},
    {"arena 2", arena(2)},
    {"arena 3", arena(3)},
    {"arena 4", arena(4)},
    {"arena 5", arena(5)},
    {"winner screen 1", winner(1)},
    {"winner screen 2", winner(2)},
    {"winner screen 3", winner(3)},
    {"winner screen 4", winner(4)},
    {"winner screen 5", winner(5)},
    {"interstitial advert", "frames 1\n",
     [](test::GameRun& run) {
       run.engine().ads().showInterstitial();
       run.frames(30);
     }},
};

// A label set at less than this share of its size has a box too small for it.
constexpr float kSmallestSqueeze = 0.6f;
// The board's plinth keeps this share of the window's width clear on each side.
constexpr float kBoardMargin = 0.04f;
// Half a pixel of rounding.
constexpr float kSlack = 0.5f;

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.min.x < b.max.x - kSlack && b.min.x < a.max.x - kSlack && a.min.y < b.max.y - kSlack &&
         b.min.y < a.max.y - kSlack;
}

std::string describe(const ScreenRect& r) {
  return "[" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + " to " +
         std::to_string(int(r.max.x)) + "," + std::to_string(int(r.max.y)) + "]";
}

int canvasOrderOf(const Object& o) {
  const Object* root = &o;
  while (root->parent()) root = root->parent();
  const auto* canvas = root->get<Canvas>();
  return canvas ? canvas->sortOrder : 0;
}

bool shown(const Object& o) { return o.activeInHierarchy() && opacityOf(o) > 0; }

// Only the card in the middle of a scroll strip is meant to be whole; its neighbours peek in
// from the sides or wait out of sight.
bool asideInItsStrip(const Object& o, const ScreenRect& rect, const ScreenFrame& frame) {
  for (const Object* up = o.parent(); up; up = up->parent()) {
    const auto* strip = up->get<ScrollStrip>();
    if (!strip) continue;
    const auto middle = screenRectOf(strip->object(), frame);
    const float half = strip->spacing * canvasScale(frame) * 0.5f;
    return !middle || std::fabs(rect.center().x - middle->center().x) > half;
  }
  return false;
}

// What the table of words has no row for, and rightly: numbers, signs, and the languages'
// names, each written in itself.
bool needsNoWords(std::string_view text) {
  for (const LanguageInfo& l : kLanguages)
    if (text == l.name) return true;
  return std::none_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80);
  });
}

class ScreenLayout : public ::testing::TestWithParam<std::tuple<Shape, LanguageInfo>> {
 protected:
  void SetUp() override {
    std::string whyNot;
    ASSERT_TRUE(texts.open(whyNot)) << whyNot;
  }

  // Checks the screen the run shows now.
  void check(test::GameRun& run, const std::string& where, bool withControls) {
    EngineAccess& e = run.engine();
    const ScreenFrame frame = e.screenFrame();
    const SafeInsets& in = frame.safe;
    safe = {{in.left, in.top}, {frame.size.x - in.right, frame.size.y - in.bottom}};
    // What lies under an open panel, an advert or a screen that covers the window is out of
    // reach on purpose: only what is drawn over the last such cover counts.
    std::vector<Object*> drawn;
    e.forEachObject([&](Object& o) { drawn.push_back(&o); });
    const auto later = [&](std::size_t a, std::size_t b) {
      const int oa = canvasOrderOf(*drawn[a]), ob = canvasOrderOf(*drawn[b]);
      return oa != ob ? oa > ob : a > b;
    };
    std::size_t cover = drawn.size();
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      const Object& o = *drawn[k];
      const auto* image = o.get<Image>();
      if (!shown(o) || !image || !image->enabled() || !image->catchesPointer) continue;
      const auto rect = screenRectOf(o, frame);
      if (rect && inside({{0, 0}, frame.size}, *rect) && (cover == drawn.size() || later(k, cover)))
        cover = k;
    }
    int controls = 0;
    std::vector<std::pair<const Object*, ScreenRect>> placed;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
      if (cover != drawn.size() && !later(k, cover)) continue;
      const Object& o = *drawn[k];
      if (!shown(o)) continue;
      if (const auto* button = o.get<Button>(); button && button->clickable()) {
        controls += checkControl(e, o, *button, where);
        if (const auto rect = screenRectOf(o, frame); rect && !asideInItsStrip(o, *rect, frame))
          placed.emplace_back(&o, *rect);
      }
      if (const auto* text = o.get<Text>(); text && !text->text.empty())
        checkText(frame, o, *text, where);
    }
    EXPECT_EQ(controls > 0, withControls) << controls << " controls on " << where;
    for (std::size_t a = 0; a < placed.size(); ++a)
      for (std::size_t b = a + 1; b < placed.size(); ++b)
        EXPECT_FALSE(overlap(placed[a].second, placed[b].second))
            << placed[a].first->name() << " " << describe(placed[a].second) << " and "
            << placed[b].first->name() << " " << describe(placed[b].second) << " overlap on "
            << where;
    checkTurnLabel(e, where);
    checkBoard(e, where);
    checkWallet(e, where);
  }

  // The coin and gold balances read as one column: their digits start at one edge, their icons
  // stand one above the other.
  void checkWallet(EngineAccess& e, const std::string& where) {
    const std::pair<const char*, const char*> kColumns[] = {{"CoinValue", "GoldValue"},
                                                            {"CoinIcon", "GoldIcon"}};
    for (const auto& [coin, gold] : kColumns) {
      const Object* a = e.find(coin);
      const Object* b = e.find(gold);
      if (!a || !b || !shown(*a) || !shown(*b)) continue;
      const auto ra = screenRectOf(*a, e.screenFrame()), rb = screenRectOf(*b, e.screenFrame());
      ASSERT_TRUE(ra && rb) << where;
      if (std::string_view(coin) == "CoinValue") {
        EXPECT_NEAR(ra->min.x, rb->min.x, kSlack)
            << "the coins' digits " << describe(*ra) << " and the gold's " << describe(*rb)
            << " start apart on " << where;
      } else {
        EXPECT_NEAR(ra->center().x, rb->center().x, kSlack)
            << "the coin and the star stand apart on " << where;
      }
    }
  }

  // The turn label, where the intro has raised it, clears the score panel in the corner.
  void checkTurnLabel(EngineAccess& e, const std::string& where) {
    const Object* turn = e.find("textTurn");
    const Object* score = e.find("ScorePanel");
    if (!turn || !score || !shown(*turn)) return;
    const auto a = screenRectOf(*turn, e.screenFrame()), b = screenRectOf(*score, e.screenFrame());
    ASSERT_TRUE(a && b) << where;
    EXPECT_FALSE(overlap(*a, *b)) << "the turn label " << describe(*a) << " runs into the score "
                                  << describe(*b) << " on " << where;
  }

  int checkControl(EngineAccess& e, const Object& o, const Button& button,
                   const std::string& where) {
    const auto rect = screenRectOf(o, e.screenFrame());
    if (!rect || asideInItsStrip(o, *rect, e.screenFrame())) return 0;
    const std::string what = o.name() + " " + describe(*rect) + " on " + where;
    EXPECT_TRUE(inside(*rect, safe)) << what << " leaves the safe area " << describe(safe);
    // The middle and a point towards each corner: a press anywhere on it reaches it.
    const Vec2 size = rect->max - rect->min;
    for (const Vec2 at :
         {Vec2{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}) {
      const Vec2 p{rect->min.x + size.x * at.x, rect->min.y + size.y * at.y};
      const Object* top = UiInput::elementAt(e, p);
      EXPECT_EQ(UiInput::buttonAt(e, p), &button)
          << what << " at (" << p.x << "," << p.y << ") lies under "
          << (top ? top->name() : "nothing");
    }
    return 1;
  }

  void checkText(const ScreenFrame& frame, const Object& o, const Text& t,
                 const std::string& where) {
    const auto* rect = o.get<UiRect>();
    const auto placement = screenPlacementOf(o, frame);
    if (!rect || !placement || asideInItsStrip(o, placement->rect, frame)) return;
    const std::string what = o.name() + " \"" + words->say(t.text) + "\" on " + where;
    EXPECT_TRUE(hasWords(t.text) || needsNoWords(t.text))
        << "the table of words has no row for " << what;
    const LaidOutText& laid = texts.get(textRequestOf(t, rect->size));
    EXPECT_GE(laid.size, t.fontSize * kSmallestSqueeze) << what << " is squeezed into its box";
    EXPECT_TRUE(inside(placement->rect, safe))
        << what << " " << describe(placement->rect) << " leaves the safe area " << describe(safe);
    const Object* parent = o.parent();
    // On a button, or on a card of lines such as the settings' quality lines.
    const bool held = parent && (parent->get<Button>() ||
                                 (parent->get<Image>() && parent->name().ends_with("Card")));
    if (held) {
      const auto holder = screenRectOf(*parent, frame);
      EXPECT_TRUE(holder && inside(placement->rect, *holder))
          << what << " spills off its " << parent->name();
    }
  }

  // The cells can be tapped where they are drawn: inside the safe area and under no UI; and the
  // plinth the board stands on, its widest part, keeps clear of the window's sides.
  void checkBoard(EngineAccess& e, const std::string& where) {
    const Camera* camera = e.mainCamera();
    if (!camera || !e.find("a11", true)) return;
    const Vec2 size = e.screenSize();
    for (const std::string_view name : kCellNames) {
      const Object* cell = e.find("a" + std::string(name), true);
      if (!cell || !cell->activeInHierarchy()) continue;
      const Vec3 at = cell->transform().worldPosition();
      const auto middle = worldToScreenPoint(*camera, at, size);
      ASSERT_TRUE(middle) << "a" << name << " behind the camera on " << where;
      EXPECT_TRUE(safe.contains(*middle)) << "a" << name << " outside the safe area on " << where;
      const Object* over = UiInput::elementAt(e, *middle);
      EXPECT_EQ(over, nullptr) << "a" << name << " lies under " << (over ? over->name() : "")
                               << " on " << where;
    }
    const Object* plinth = e.find("Plinth", true);
    ASSERT_NE(plinth, nullptr) << where;
    const Vec3 centre = plinth->transform().worldPosition();
    const Vec3 extent = plinth->transform().localScale() * 0.5f;
    for (const Vec3 corner : {Vec3{-1, 1, -1}, {1, 1, -1}, {-1, 1, 1}, {1, 1, 1}}) {
      const auto p = worldToScreenPoint(*camera, centre + extent * corner, size);
      ASSERT_TRUE(p) << where;
      EXPECT_GE(p->x, size.x * kBoardMargin) << "the plinth runs off the left on " << where;
      EXPECT_LE(p->x, size.x * (1 - kBoardMargin)) << "the plinth runs off the right on " << where;
    }
  }

  TextCache texts;
  const Wording* words = nullptr;
  ScreenRect safe;
};

TEST_P(ScreenLayout, EveryScreenKeepsItsControlsAndLabelsWhereTheyCanBeSeenAndPressed) {
  const auto& [shape, language] = GetParam();
  std::vector<std::string> args{"--lang", std::string(language.code)};
  if (*shape.safeArea) args.insert(args.end(), {"--safe-area", shape.safeArea});
  test::GameRun run(args, 60, shape.size);
  words = &run.engine().wording();
  texts.follow(words);
  run.engine().prefs().setFloat("Coins", 5000);
  run.engine().prefs().setText("currentWinner", "Circle Winner");
  for (const Screen& screen : kScreens) {
    run.play(screen.script);
    if (screen.then) screen.then(run);
    check(run, std::string(screen.name) + " (" + run.sceneName() + ")", screen.controls);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::ValuesIn(kLanguages)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::string(std::get<1>(info.param).code);
                         });

}  // namespace
}  // namespace bt
