#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/core/audio_source.h"
#include "engine/core/color.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/scroll_strip.h"
#include "game/arenas/catalogue.h"
#include "game/economy/Swipe_Menu_Level.h"
#include "game/economy/UnlockProgress.h"
#include "game/economy/general_number.h"
#include "game/match/WhoStartFirstRandomScript.h"
#include "game/scenes/ads_front.h"
#include "game/scenes/arena_cards.h"
#include "game/scenes/back_button.h"
#include "game/scenes/board_picture.h"
#include "game/scenes/menu_parts.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/scenes/wallet_display.h"
#include "game/settings/ActiveCrossFade.h"
#include "game/settings/LevelLoader.h"

namespace bt {

namespace {

// Half the strip's width is 540, so with one card centred, the next one's centre lies 60 outside
// the strip.
constexpr float kCardSpacing = 600;
constexpr Color kDim{0, 0, 0, 0.75f};
constexpr Color kBar{0.2f, 0.22f, 0.3f, 1};

void buildPurchasePanel(Object& canvas, Swipe_Menu_Level& chooser) {
  const auto [panel, box] = menu_parts::modal(canvas, "PurchasePanel", {{0, 0}, {900, 600}});
  chooser.purchaseText = &ui::text(*box, "PurchaseText", {{0, 120}, {840, 240}}, "", 50);
  chooser.purchaseText->face = TextFace::Body;
  chooser.purchaseText->wrap = true;
  chooser.purchaseText->capitals = true;
  ui::button(*box, "PurchaseYes", {{-200, -160}, {320, 140}}, "BUY").bind(chooser, "PurchaseMaps");
  // The focus starts on the answer that spends nothing.
  Button& no = ui::button(*box, "PurchaseNo", {{200, -160}, {320, 140}}, "NO", style::kQuietButton);
  no.bind(chooser, "NoPurchase");
  no.backControl = true;  // back declines, over the screen's own back
  no.mainControl = true;
  chooser.purchasePanel = panel;
}

// Gives the loader the bar, the percentage text and the panel that holds them.
void buildLoadingScreen(Object& canvas, LevelLoader& loader) {
  Object& panel = ui::background(canvas, "LoadingScreen", style::kMenuBackground);
  boardPicture(panel, 420);
  ui::text(panel, "LoadingTitle", {{0, 150}, {900, 150}}, "LOADING", 110, style::kTitle);
  loader.slider = &ui::slider(panel, "LoadingBar", {{0, 0}, {800, 60}}, kBar, style::kTitle);
  // The bar only reports progress, so it takes no input.
  loader.slider->interactable = false;
  // Nothing to drag here: a progress bar shows no knob.
  loader.slider->handle->setActive(false);
  loader.progressText = &ui::text(panel, "ProgressText", {{0, -120}, {400, 100}}, "0 %", 70);
  loader.loadingScene = &panel;
  panel.setActive(false);
}

// Under the play button: how far the coins go towards the next arena for sale, and beside it,
// once one is ready, a rewarded advert that earns more.
void buildEarnRow(Object& canvas, AdsManager& adverts, GameState& state) {
  constexpr float kRowY = -845;
  Button& watch =
      ui::button(canvas, "EarnCoinsButton", {{255, kRowY}, {420, 120}},
                 "WATCH AD +" + generalNumber(AdsManager::kRewardCoins), style::kAdsButton);
  watch.bind(adverts, "ShowRewardedlAds");
  adverts.adsbutton = &watch.object();
  watch.object().setActive(false);

  Object& row = canvas.createChild("UnlockProgress");
  row.transform().setLocalPosition({0, kRowY, 0});
  row.add<UiRect>(Vec2{460, 130});
  auto& progress = row.add<UnlockProgress>(state);
  progress.beside = &watch.object();
  progress.heading = &ui::text(row, "NextArena", {{0, 34}, {460, 50}}, "", 36, style::kHeading);
  Object& bar = ui::panel(row, "ProgressBar", {{0, -26}, {460, 52}}, kBar);
  bar.get<Image>()->catchesPointer = false;
  Object& fill = ui::panel(bar, "ProgressFill", {{0, 0}, {460, 52}}, style::kMainButton);
  fill.get<Image>()->catchesPointer = false;
  progress.fill = fill.get<Image>();
  constexpr TextOutline kInk{4, {0.05f, 0.07f, 0.16f, 0.85f}};
  progress.name = &ui::text(bar, "NextArenaName", {{-105, 0}, {220, 44}}, "", 34);
  progress.name->align = TextAlign::Left;
  progress.name->outline = kInk;
  progress.amount = &ui::text(bar, "ProgressAmount", {{105, 0}, {220, 44}}, "", 30);
  progress.amount->align = TextAlign::Right;
  progress.amount->outline = kInk;
}

}  // namespace

void buildLevelSelect(Scene& scene, GameState& state) {
  scene.create("OpenerDraw").add<WhoStartFirstRandomScript>(state);
  Object& canvas = ui::spreadCanvas(scene);
  ui::background(canvas, "Background", style::kMenuBackground);
  ui::text(canvas, "Title", {{0, 630}, {1000, 160}}, "CHOOSE ARENA", 110, style::kTitle);

  Object& sounds = scene.create("Sounds");

  Object& strip = canvas.createChild("ArenaStrip");
  strip.transform().setLocalPosition({0, 120, 0});
  strip.add<UiRect>(Vec2{1080, 820});
  strip.add<Image>(Color{0, 0, 0, 0});  // a press between two cards starts a drag too
  auto& scroller = strip.add<ScrollStrip>();
  Object& content = strip.createChild("Content");
  auto& chooser = content.add<Swipe_Menu_Level>(state);
  chooser.success = &sounds.createChild("Success").add<AudioSource>(
      SoundSettings{.clip = "success", .playOnEnable = false});
  chooser.error = &sounds.createChild("Error").add<AudioSource>(
      SoundSettings{.clip = "error", .playOnEnable = false});
  AdsManager& adverts = buildRewardedFront(scene, state, canvas);
  buildArenaCards(scene, content, chooser, state, adverts);

  Object& bar = ui::panel(canvas, "ArenaScrollbar", {{0, -380}, {800, 36}}, kBar);
  auto& scrollbar = bar.add<Scrollbar>();
  scrollbar.handle = &ui::panel(bar, "Handle", {{0, 0}, {160, 36}}, style::kTitle);
  scrollbar.setValue(0);
  scroller.content = &content;
  scroller.scrollbar = &scrollbar;
  scroller.spacing = kCardSpacing;
  chooser.scrollbar = &scrollbar;

  ui::text(canvas, "ArenaLabel", {{-60, -480}, {300, 90}}, "ARENA", 60);
  chooser.defaultLVL =
      &ui::text(canvas, "SelectedArena", {{120, -480}, {120, 90}}, "", 70, style::kTitle);

  auto& loader = scene.create("LevelLoader").add<LevelLoader>(state);
  Button& play = ui::button(canvas, "PlayButton", {{0, -640}, {560, 160}}, "PLAY");
  play.bind(loader, "LoadLevel");
  play.mainControl = true;
  Button& backButton = buildBackButton(canvas);
  backButton.bind(chooser, "GoToMenuAfterMapChooser");
  buildEarnRow(canvas, adverts, state);
  buildPurchasePanel(canvas, chooser);
  buildWalletDisplay(canvas, state);

  Object& transition = ui::background(canvas, "Transition", kDim);
  transition.setActive(false);
  loader.transition = &transition.add<Animator>();
  loader.transition->onTrigger("Start", [&transition] { transition.setActive(true); });
  buildLoadingScreen(canvas, loader);

  // The picture of the menu fades into this screen as the scene changes; over it a light shade
  // of the screen's own colour lifts off upwards, within the same fifth of a second, so the
  // chooser rises into view. Flat and larger than any window's shape so no edge shows, a
  // landscape one's included; lifted clear of the tallest phone's screen, and never in the way
  // of a press while it goes.
  constexpr Color kShade{style::kMenuBackground.r, style::kMenuBackground.g,
                         style::kMenuBackground.b, 0.5f};
  Object& fade = ui::panel(canvas, "CrossFade", {{0, 0}, {4000, 4000}}, kShade);
  fade.get<Image>()->sprite = {};
  fade.get<Image>()->catchesPointer = false;
  fade.setActive(false);
  scene.create("CrossFadeSwitch").add<ActiveCrossFade>().faded = &fade;
  scene.engine().tweens().moveLocal(fade, Axis::Y, 4400, 0.2f).ease(Ease::InQuad);
}

}  // namespace bt
