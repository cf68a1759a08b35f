#include "engine/core/components.h"
#include "engine/core/engine.h"
#include "engine/ui/builders.h"
#include "game/arenas/catalogue.h"
#include "game/match/WhoStartFirstRandomScript.h"
#include "game/presentation/AnimLvWin.h"
#include "game/results/AdsLogic.h"
#include "game/results/BannerOfTheScreen.h"
#include "game/results/EarnMoneyButton.h"
#include "game/results/WinnerUIScript.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/scenes/wallet_display.h"

namespace bt {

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

  Object& canvas = ui::canvas(scene);
  ui::background(canvas, "Background", style::kMenuBackground);
  ui::panel(canvas, "WinBox", {{0, 80}, {900, 700}}, style::kQuietButton);
  Object& texts = canvas.createChild(std::string(screen.prefix));
  // "Circle Winner", the longest outcome, on one line.
  ui::text(texts, "TextWinner", {{0, 260}, {860, 200}}, "", 96, style::kTitle);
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

  buildWalletDisplay(canvas, state);
}

}  // namespace bt
