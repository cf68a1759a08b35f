#include "engine/anim/tweens.h"
#include "engine/core/audio_source.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "game/scenes/ads_front.h"
#include "game/scenes/menu_controls.h"
#include "game/scenes/menu_parts.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/scenes/wallet_display.h"
#include "game/settings/AnimMainMenu.h"
#include "game/settings/CheckConnections.h"
#include "game/settings/CreditsPanel.h"
#include "game/settings/DefaultSettingsScript.h"
#include "game/settings/DestroyIfLowQuality.h"
#include "game/settings/IsNewGame.h"
#include "game/settings/MainMenu.h"
#include "game/settings/MainMusic.h"
#include "game/settings/TargetFrameRate.h"

namespace bt {

namespace {

// The title springs up from below the buttons inside a frame that shrinks its travel: at the
// entry's own distances its overshoot would throw it off the top of the screen and over the
// wallet. Inside the frame every size is in the frame's units.
constexpr float kTitleTravel = 0.3f;
constexpr float kTitleRestY = 550;

Object& buildTitle(Object& canvas) {
  constexpr float k = kTitleTravel;
  constexpr Vec2 kRest{0, 540};  // where the title stands in its frame
  Object& frame = canvas.createChild("TitleFrame");
  frame.add<UiRect>(Vec2{0, 0});
  frame.transform().setLocalPosition({0, kTitleRestY - kRest.y * k, 0});
  frame.transform().setLocalScale({k, k, 1});
  Text& title = ui::text(frame, "Title", {kRest, Vec2{1040, 200} * (1 / k)}, "BLOCKTOE", 165 / k,
                         style::kTitle);
  title.shadow = style::kTitleShadow;
  title.shadow.offset = title.shadow.offset * (1 / k);
  title.shadow.softness /= k;
  ui::text(title.object(), "Subtitle", {{0, -130 / k}, Vec2{900, 80} * (1 / k)}, "3D TIC-TAC-TOE",
           60 / k, style::kSoftText);
  return title.object();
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
    ui::text(*box, "RulesLine", {{0, y}, {900, 80}}, line, 50, style::kSoftText).face =
        TextFace::Body;
    y -= 80;
  }
  close =
      &ui::button(*box, "CloseRulesButton", {{0, -470}, {460, 140}}, "CLOSE", style::kQuietButton);
  close->backControl = true;
  close->mainControl = true;
  return *panel;
}

// Who made the game and what it is made with, under the licences the installed game ships in its
// documentation folder.
struct CreditLine {
  const char* text;
  bool heading = false;
};
// The last row has to stay a heading, since buildCreditsPanel puts the menu's own text straight
// under it.
constexpr CreditLine kCredits[] = {
    {"BLOCKTOE", true},
    {"3D tic-tac-toe by the Blocktoe developers"},
    {"MIT licence. Sounds and art made in code"},
    {"FONTS", true},
    {"Dosis ExtraBold: E. Tolentino, P. Impallari"},
    {"Cabin SemiBold: Pablo Impallari"},
    {"both under the SIL Open Font Licence 1.1"},
    {"LIBRARIES", true},
    {"SDL2 (zlib licence)"},
    {"OpenAL Soft (LGPL 2 or later)"},
    {"stb by Sean Barrett (MIT or public domain)"},
    {"GLM and nlohmann-json (MIT)"},
    {"libcurl (curl licence)"},
    {"MORE ARENAS AND GOLD STARS", true},
};

Object& buildCreditsPanel(Object& canvas, MainMenu& menu, CreditsPanel& credits) {
  const auto [panel, box] = menu_parts::modal(canvas, "CreditsPanel", {{0, -40}, {980, 1440}});
  ui::text(*box, "CreditsTitle", {{0, 590}, {880, 140}}, "CREDITS", 110, style::kTitle);
  float y = 470;
  for (const CreditLine& line : kCredits) {
    if (line.heading) y -= 24;
    Text& t = ui::text(*box, line.heading ? "CreditsHeading" : "CreditsLine", {{0, y}, {900, 66}},
                       line.text, line.heading ? 48 : 42,
                       line.heading ? style::kHeading : style::kSoftText);
    if (!line.heading) t.face = TextFace::Body;
    y -= 64;
  }
  // What the menu's credits operation says goes under the last heading.
  // A sticker on the panel once pressed: the news of what comes next, not a missing line.
  menu.text = &ui::text(*box, "CreditsText", {{0, y - 10}, {800, 80}}, "", 46);
  menu.text->plate = style::kMainButton;
  menu.text->object().transform().setLocalEuler({0, 0, 3});
  Button& close =
      ui::button(*box, "CloseCreditsButton", {{0, -660}, {460, 140}}, "CLOSE", style::kQuietButton);
  close.bind(credits, "CloseCredits");
  close.backControl = true;
  close.mainControl = true;
  credits.panel = panel;
  return *panel;
}

}  // namespace

void buildMenu(Scene& scene, GameState& state) {
  EngineAccess& engine = scene.engine();
  Object& settings = scene.create("GameSettings");
  auto& defaults = settings.add<DefaultSettingsScript>(state);
  auto& newGame = settings.add<IsNewGame>();

  Object& track = scene.create("MainMenuTrack");
  track.setTag("music");
  track.add<MainMusic>();
  track.add<AudioSource>(SoundSettings{.clip = "menu-music", .volume = 0.7f, .loop = true});

  Object& controller = scene.create("MainMenu");
  auto& menu = controller.add<MainMenu>();
  auto& anim = controller.add<AnimMainMenu>();
  anim.bounceAudio = menu_parts::impactSound();
  controller.add<TargetFrameRate>();

  Object& canvas = ui::spreadCanvas(scene);
  ui::background(canvas, "Background", style::kMenuBackground);
  controller.add<DestroyIfLowQuality>().anim = &menu_parts::decor(engine, canvas);

  // Drawn in this order: the buttons, the title over them as it springs up through them, the
  // wallet's corner over both.
  buildMenuControls(canvas, {defaults, anim, menu, newGame}, state);
  anim.title = &buildTitle(canvas);

  // Beside the wallet in the top left corner: the buttons fly in from the right, high at first,
  // and come down before they pass the middle, so nothing of the entry crosses this corner.
  Button& ads = menu_parts::adsButton(canvas, {{500, -118}, {210, 110}, {-1, 1}});
  anim.AdsBtn = &ads.object();

  // Panels last: they lie over the menu and keep the pointer from the buttons under them.
  Button* closeRules = nullptr;
  Object& rulesPanel = buildRulesPanel(canvas, closeRules);
  menu.rulesPanel = anim.rulesPan = &rulesPanel;
  anim.posrulesPan = rulesPanel.transform().localPosition();
  closeRules->bind(anim, "HideRulesPan");
  closeRules->bind(menu, "CloseRules");

  auto& credits = controller.add<CreditsPanel>();
  buildCreditsPanel(canvas, menu, credits);
  if (Object* open = canvas.findChild("CreditsButton"))
    open->get<Button>()->bind(credits, "OpenCredits");

  const menu_parts::AdsPanel adsPanel = menu_parts::adsPanel(canvas);
  menu_parts::wireAdsPanel(adsPanel, ads, anim, menu);

  CoinManager& wallet = buildWalletDisplay(canvas, state, WalletCorner::TopLeft);
  anim.coinvalue = &wallet.coinTXT->object();
  anim.coinimg = canvas.findChild("CoinIcon");
  buildAdsManager(scene, state, adsPanel, WalletCorner::TopLeft);
  Object& check = scene.create("CheckConnections");
  check.setTag(CheckConnections::kTag);
  check.add<CheckConnections>(state);
}

}  // namespace bt
