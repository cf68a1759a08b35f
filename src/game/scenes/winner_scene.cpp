#include <string>
#include <string_view>

#include "engine/core/audio_source.h"
#include "engine/core/color.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "game/arenas/catalogue.h"
#include "game/match/WhoStartFirstRandomScript.h"
#include "game/presentation/AnimLvWin.h"
#include "game/results/AdsLogic.h"
#include "game/results/BannerOfTheScreen.h"
#include "game/results/CoinHarvest.h"
#include "game/results/ConfettiRain.h"
#include "game/results/EarnMoneyButton.h"
#include "game/results/ResultMood.h"
#include "game/results/WinnerUIScript.h"
#include "game/scenes/result_backdrop.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/scenes/wallet_display.h"

namespace bt {

namespace {

constexpr Color kGold{1, 0.82f, 0.25f, 1};
constexpr Color kWinGlow{1, 0.85f, 0.35f, 0.5f};
constexpr Color kLossShade{0.02f, 0.02f, 0.06f, 0.55f};
constexpr Color kDrawShade{0.05f, 0.06f, 0.12f, 0.3f};
constexpr Color kDrawMarks{1, 1, 1, 0.22f};

struct ScoreColumn {
  std::string_view mark;
  std::string_view line;  // the text the winner screen's script writes the score into
  float x;
  Color ink;
  Handle<Text> ResultMood::*count;
};
constexpr ScoreColumn kScoreColumns[] = {
    {"X", "WinX", -210, {1, 0.5f, 0.35f, 1}, &ResultMood::crosses},
    {"O", "WinO", 210, {0.45f, 0.75f, 1, 1}, &ResultMood::circles},
};

Object& shade(Object& canvas, const char* name, Color color) {
  Object& o = ui::background(canvas, name, color);
  o.get<Image>()->catchesPointer = false;
  return o;
}

// The three moods, all built and all hidden; the screen's ResultMood shows the one of the outcome.
void buildMoods(Object& canvas, ResultMood& mood) {
  mood.loss = &shade(canvas, "LossMood", kLossShade);
  Object& draw = shade(canvas, "DrawMood", kDrawShade);
  for (const auto& [glyph, x] : {std::pair{"X", -330.0f}, {"O", 330.0f}})
    ui::text(draw, glyph, {{x, 560}, {260, 260}}, glyph, 240, kDrawMarks);
  mood.draw = &draw;
  Object& win = canvas.createChild("WinMood");
  win.add<UiRect>(Canvas::kReference);
  ui::panel(win, "Glow", {{0, 160}, {1500, 1500}}, kWinGlow).get<Image>()->sprite = "glow";
  win.findChild("Glow")->get<Image>()->catchesPointer = false;
  mood.win = &win;
  for (Object* o : {mood.loss, mood.draw, mood.win}) o->setActive(false);
}

}  // namespace

void buildWinner(Scene& scene, GameState& state, int arena) {
  scene.create("AnimLv" + std::to_string(arena) + "Win").add<AnimLvWin>();
  const Arena& row = arenaRow(arena);
  const WinnerScreen& screen = row.winner;
  scene.create("OpenerDraw").add<WhoStartFirstRandomScript>(state);

  Object& holder = scene.create(std::string(screen.scriptName));
  auto& script = holder.add<WinnerUIScript>(state, row);
  holder.add<BannerOfTheScreen>();
  script.audiowin = &holder.createChild("AudioWin")
                         .add<AudioSource>(SoundSettings{.clip = "win", .playOnEnable = false});
  script.audiodraw = &holder.createChild("AudioDraw")
                          .add<AudioSource>(SoundSettings{.clip = "draw", .playOnEnable = false});
  script.audiolose = &holder.createChild("AudioLose")
                          .add<AudioSource>(SoundSettings{.clip = "lose", .playOnEnable = false});

  auto& rewards = scene.create("AdsLogic").add<AdsLogic>(state);
  // The result is counted once per screen, in the first frame, after that frame's update has
  // read the saved outcome.
  rewards.invoke("UpdateValue", 0);

  Object& canvas = ui::spreadCanvas(scene);
  buildResultBackdrop(canvas, row);
  auto& mood = holder.add<ResultMood>(state, arena);
  buildMoods(canvas, mood);
  // The confetti falls round the card, behind it and never across it: the card and its texts
  // stay clear to read.
  Object& confetti = canvas.createChild("Confetti");
  confetti.add<UiRect>(Canvas::kReference);
  confetti.add<ConfettiRain>();
  confetti.setActive(false);
  mood.confetti = &confetti;
  Object& card = ui::panel(canvas, "WinBox", {{0, 80}, {900, 700}}, screen.card);
  // Framed in a lighter edge of its own colour, so the card stands off any sky, the night's too.
  card.get<Image>()->sprite = "framed";
  mood.card = card.get<Image>();
  confetti.get<ConfettiRain>()->keepClear = &card;
  // The trophy stands on the card and drops in with it.
  Object& trophy = ui::panel(card, "Trophy", {{0, 400}, {230, 230}}, kGold);
  trophy.get<Image>()->sprite = "star";
  trophy.get<Image>()->catchesPointer = false;
  mood.trophy = &trophy;

  Object& texts = canvas.createChild(std::string(screen.prefix));
  // "Circle Winner", the longest outcome, on one line under the headline, which drops in with it.
  Text& label = ui::text(texts, "TextWinner", {{0, 175}, {860, 80}}, "", 58, style::kSoftText);
  mood.title = &label;
  mood.headline =
      &ui::text(label.object(), "Headline", {{0, 110}, {860, 160}}, "", 140, style::kTitle);
  mood.headline->shadow = style::kTitleShadow;
  // The two scores side by side: the score's own line in the sentences' face, whose O and 0 are
  // told apart at a glance, and above it, dropping in with it, the mark and its count in big
  // digits.
  for (const ScoreColumn& c : kScoreColumns) {
    Text& line =
        ui::text(texts, std::string(c.line), {{c.x, -175}, {380, 64}}, "", 44, style::kSoftText);
    line.face = TextFace::Body;
    ui::text(line.object(), std::string(c.mark) + "Mark", {{0, 245}, {300, 130}},
             std::string(c.mark), 120, c.ink);
    mood.*c.count =
        &ui::text(line.object(), std::string(c.mark) + "Count", {{0, 120}, {300, 150}}, "", 150);
  }

  Button& again = ui::button(canvas, "BackButton", {{-220, -500}, {380, 150}}, "AGAIN");
  again.mainControl = true;
  again.bind(script, "RemoveBannerAds");
  again.bind(script, "StartNewGame");
  Button& exit =
      ui::button(canvas, "ExitButton", {{220, -500}, {380, 150}}, "MENU", style::kQuietButton);
  exit.bind(script, "RemoveBannerAds");
  exit.bind(script, "ExitMainMenu");
  exit.backControl = true;  // back leads to the menu, not to another match

  auto& earn = scene.create("EarnMoney").add<EarnMoneyButton>();
  earn.adsLogic = &rewards;
  Button& watch =
      ui::button(canvas, "EarnButton", {{0, -720}, {640, 130}}, "WATCH AD +150", style::kAdsButton);
  watch.bind(earn, "WatchForReward");
  earn.earnButton = &watch.object();
  earn.earnButton->setActive(false);

  CoinManager& wallet = buildWalletDisplay(canvas, state);
  auto& harvest = holder.add<CoinHarvest>(state);
  harvest.canvas = &canvas;
  harvest.walletText = wallet.coinTXT;
  harvest.from = {0, 480};  // the trophy's place over the card
  const WalletCoinPlace coin = walletCoinPlace(WalletCorner::TopRight);
  harvest.walletAnchor = coin.anchor;
  harvest.walletCoin = coin.at;
}

}  // namespace bt
