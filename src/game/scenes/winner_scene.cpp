#include "engine/core/components.h"
#include "engine/core/engine.h"
#include "engine/ui/builders.h"
#include "game/arenas/catalogue.h"
#include "game/match/WhoStartFirstRandomScript.h"
#include "game/presentation/AnimLvWin.h"
#include "game/results/AdsLogic.h"
#include "game/results/BannerOfTheScreen.h"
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

Object& shade(Object& canvas, const char* name, Color color) {
  Object& o = ui::background(canvas, name, color);
  o.get<Image>()->catchesPointer = false;
  return o;
}

// The three moods, all built and all hidden; the screen's ResultMood shows the one of the outcome.
// The confetti is built with the win's glow but falls in front of the card, so it has a parent of
// its own, shown with the win.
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
  auto& mood = holder.add<ResultMood>();
  buildMoods(canvas, mood);
  Object& card = ui::panel(canvas, "WinBox", {{0, 80}, {900, 700}}, screen.card);
  mood.card = card.get<Image>();
  // The trophy stands on the card and drops in with it.
  Object& trophy = ui::panel(card, "Trophy", {{0, 400}, {230, 230}}, kGold);
  trophy.get<Image>()->sprite = "star";
  trophy.get<Image>()->catchesPointer = false;
  mood.trophy = &trophy;
  Object& texts = canvas.createChild(std::string(screen.prefix));
  // "Circle Winner", the longest outcome, on one line.
  mood.title = &ui::text(texts, "TextWinner", {{0, 260}, {860, 200}}, "", 96, style::kTitle);
  ui::text(texts, "WinX", {{0, 40}, {860, 100}}, "", 80);
  ui::text(texts, "WinO", {{0, -80}, {860, 100}}, "", 80);

  Button& again = ui::button(canvas, "BackButton", {{-220, -500}, {380, 150}}, "AGAIN");
  again.bind(script, "RemoveBannerAds");
  again.bind(script, "StartNewGame");
  Button& exit =
      ui::button(canvas, "ExitButton", {{220, -500}, {380, 150}}, "MENU", style::kQuietButton);
  exit.bind(script, "RemoveBannerAds");
  exit.bind(script, "ExitMainMenu");

  auto& earn = scene.create("EarnMoney").add<EarnMoneyButton>();
  earn.adsLogic = &rewards;
  Button& watch =
      ui::button(canvas, "EarnButton", {{0, -720}, {640, 130}}, "WATCH AD +150", style::kAdsButton);
  watch.bind(earn, "WatchForReward");
  earn.earnButton = &watch.object();
  earn.earnButton->setActive(false);

  Object& confetti = canvas.createChild("Confetti");
  confetti.add<UiRect>(Canvas::kReference);
  confetti.add<ConfettiRain>();
  confetti.setActive(false);
  mood.confetti = &confetti;

  buildWalletDisplay(canvas, state);
}

}  // namespace bt
