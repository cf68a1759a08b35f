#include "engine/core/components.h"
#include "engine/core/engine.h"
#include "engine/ui/builders.h"
#include "game/scenes/ads_front.h"
#include "game/scenes/menu_parts.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/scenes/wallet_display.h"
#include "game/settings/AnimMainMenu.h"
#include "game/settings/CheckConnections.h"
#include "game/settings/DefaultSettingsScript.h"
#include "game/settings/DestroyIfLowQuality.h"
#include "game/settings/IsNewGame.h"
#include "game/settings/MainMenu.h"
#include "game/settings/MainMusic.h"
#include "game/settings/TargetFrameRate.h"

namespace bt {

namespace {

// Big faint marks drifting behind the menu; the lowest quality level does without them.
struct DecorMark {
  const char* glyph;
  Vec2 at;
  float size;
  float tilt;
};
constexpr DecorMark kDecor[] = {
    {"X", {-380, 700}, 260, -12}, {"O", {390, 330}, 300, 8},   {"X", {-420, -420}, 220, 15},
    {"O", {-300, 60}, 180, -6},   {"X", {400, -250}, 240, 10}, {"O", {330, -780}, 260, -14},
};

Object& buildDecor(Engine& engine, Object& canvas) {
  Object& decor = canvas.createChild("MenuDecor");
  decor.add<UiRect>(Canvas::kReference);
  for (const DecorMark& m : kDecor) {
    Text& t =
        ui::text(decor, m.glyph, {m.at, {m.size, m.size}}, m.glyph, m.size, style::kDecoration);
    t.object().transform().setLocalEuler({0, 0, m.tilt});
    engine.tweens().rotateZ(t.object(), -m.tilt, 6).ease(Ease::InOutSine).pingPong();
  }
  return decor;
}

Object& buildRulesPanel(Object& canvas, Button*& close) {
  // Short lines: each one fits the box's width on one line.
  static constexpr const char* kRules[] = {
      "Take turns to place a mark.", "Three marks in a row,",
      "a column or a diagonal",      "win the match.",
      "Nine marks and no row:",      "the match is a draw.",
      "Wins against the CPU",        "earn coins, and coins",
      "unlock new arenas.",
  };
  const auto [panel, box] = menu_parts::modal(canvas, "RulesPanel", {{0, -40}, {960, 1240}});
  ui::text(*box, "RulesTitle", {{0, 480}, {880, 150}}, "RULES", 110, style::kTitle);
  float y = 340;
  for (const char* line : kRules) {
    ui::text(*box, "RulesLine", {{0, y}, {900, 80}}, line, 50, style::kSoftText);
    y -= 80;
  }
  close =
      &ui::button(*box, "CloseRulesButton", {{0, -470}, {460, 140}}, "CLOSE", style::kQuietButton);
  return *panel;
}

}  // namespace

void buildMenu(Scene& scene, GameState& state) {
  Engine& engine = scene.engine();
  Object& settings = scene.create("GameSettings");
  auto& defaults = settings.add<DefaultSettingsScript>(state);
  auto& newGame = settings.add<IsNewGame>();

  Object& track = scene.create("MainMenuTrack");
  track.setTag("music");
  track.add<MainMusic>();
  track.add<AudioSource>("menu-music", 0.7f, true);

  Object& controller = scene.create("MainMenu");
  auto& menu = controller.add<MainMenu>();
  auto& anim = controller.add<AnimMainMenu>();
  anim.bounceAudio = menu_parts::impactSound();
  controller.add<TargetFrameRate>();

  Object& canvas = ui::canvas(scene);
  ui::background(canvas, "Background", style::kMenuBackground);
  controller.add<DestroyIfLowQuality>().anim = &buildDecor(engine, canvas);

  Text& title = ui::text(canvas, "Title", {{0, 540}, {1040, 200}}, "BLOCKTOE", 165, style::kTitle);
  ui::text(title.object(), "Subtitle", {{0, -130}, {900, 80}}, "3D TIC-TAC-TOE", 60,
           style::kSoftText);
  anim.title = &title.object();

  Button& vs2p = ui::button(canvas, "Vs2PButton", {{0, 250}, {700, 170}}, "2 PLAYERS");
  vs2p.bind(defaults, "GameMode_2P");
  vs2p.bind(anim, "RotateVs2P");
  vs2p.bind(menu, "PlayGameAfterSpin");
  anim.vs2p = &vs2p.object();
  Button& vsCpu = ui::button(canvas, "VsCpuButton", {{0, 50}, {700, 170}}, "VS CPU");
  vsCpu.bind(defaults, "GameMode_CPU");
  vsCpu.bind(anim, "RotateVsCPU");
  vsCpu.bind(menu, "PlayGameAfterSpin");
  anim.vscpu = &vsCpu.object();

  Toggle& fresh = ui::toggle(canvas, "NewGameButton", {{-175, -130}, {340, 110}}, "NEW", 1,
                             style::kChoiceButton);
  fresh.object().get<Button>()->bind(defaults, "StartNewGame");
  fresh.object().get<Button>()->bind(newGame, "SetNewGame");
  Toggle& resume = ui::toggle(canvas, "ContinueButton", {{175, -130}, {340, 110}}, "CONTINUE", 1,
                              style::kChoiceButton);
  resume.object().get<Button>()->bind(defaults, "Continue_Game");
  resume.object().get<Button>()->bind(newGame, "SetContinueGame");
  (state.settings.isNewGAme == 1 ? resume : fresh).setOn(true);

  Button& sett = ui::button(canvas, "SettingsButton", {{0, -320}, {700, 150}}, "SETTINGS",
                            style::kQuietButton);
  sett.bind(anim, "RotateSett");
  sett.bind(menu, "GoToSettingsMenu");
  anim.sett = &sett.object();
  Button& rules =
      ui::button(canvas, "RulesButton", {{-180, -510}, {330, 140}}, "RULES", style::kQuietButton);
  rules.bind(menu, "OpenRules");
  rules.bind(anim, "RotatRules");
  anim.rules = &rules.object();
  Button& quit =
      ui::button(canvas, "QuitButton", {{180, -510}, {330, 140}}, "QUIT", style::kQuietButton);
  quit.bind(anim, "RotateQuit");
  quit.bind(menu, "QuitGame");
  anim.quit = &quit.object();

  Button& credits =
      ui::button(canvas, "CreditsButton", {{0, -760}, {300, 90}}, "CREDITS", style::kQuietButton);
  credits.bind(menu, "CreditsMenu");
  menu.text = &ui::text(canvas, "CreditsText", {{0, -850}, {800, 70}}, "", 44, style::kSoftText);

  Button& ads = menu_parts::adsButton(canvas, {{160, -100}, {260, 110}, {-1, 1}});
  anim.AdsBtn = &ads.object();

  // Panels last: they lie over the menu and keep the pointer from the buttons under them.
  Button* closeRules = nullptr;
  Object& rulesPanel = buildRulesPanel(canvas, closeRules);
  menu.rulesPanel = anim.rulesPan = &rulesPanel;
  anim.posrulesPan = rulesPanel.transform().localPosition();
  closeRules->bind(anim, "HideRulesPan");
  closeRules->bind(menu, "CloseRules");

  const menu_parts::AdsPanel adsPanel = menu_parts::adsPanel(canvas);
  menu_parts::wireAdsPanel(adsPanel, ads, anim, menu);

  CoinManager& wallet = buildWalletDisplay(canvas, state);
  anim.coinvalue = &wallet.coinTXT->object();
  anim.coinimg = canvas.findChild("CoinIcon");
  buildAdsManager(scene, state, adsPanel);
  Object& check = scene.create("CheckConnections");
  check.setTag(CheckConnections::kTag);
  check.add<CheckConnections>(state);
}

}  // namespace bt
