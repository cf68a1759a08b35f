#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "game/economy/AdsPanelController.h"
#include "game/scenes/ads_front.h"
#include "game/scenes/back_button.h"
#include "game/scenes/language_panel.h"
#include "game/scenes/menu_parts.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/settings/AnimSettings.h"
#include "game/settings/Back.h"
#include "game/settings/ConnectionReturn.h"
#include "game/settings/DefaultSettingsScript.h"
#include "game/settings/DisableMusic.h"
#include "game/settings/GraphicsOptions.h"
#include "game/settings/IsNewGame.h"
#include "game/settings/LanguageChooser.h"
#include "game/settings/QualityCard.h"
#include "game/settings/ReducedMotionSwitch.h"
#include "game/settings/TargetFrameRate.h"
#include "game/settings/quality_levels.h"

namespace bt {

namespace {

// The level buttons stand in rows of three, a shorter last row centred under the one above and
// a touch wider apart, so its buttons sit clear of the gaps above them.
constexpr int kLevelsARow = 3;
constexpr float kLevelPitch[kLevelsARow + 1] = {0, 0, 320, 315};
constexpr float kFirstLevelRow = 390;
constexpr float kLevelRowStep = -120;
// Wide enough for "VERY LOW" with a margin, with a gap between neighbours.
constexpr Vec2 kLevelButtonSize{300, 104};

Vec2 levelButtonPlace(int level) {
  const int row = level / kLevelsARow;
  const int inRow = std::min(kLevelsARow, kQualityLevelCount - row * kLevelsARow);
  const float column = static_cast<float>(level % kLevelsARow) - static_cast<float>(inRow - 1) / 2;
  return {column * kLevelPitch[inRow], kFirstLevelRow + static_cast<float>(row) * kLevelRowStep};
}

constexpr Handle<Text> GraphicsOptions::*kLines[] = {&GraphicsOptions::q1, &GraphicsOptions::q2,
                                                     &GraphicsOptions::q3, &GraphicsOptions::q4,
                                                     &GraphicsOptions::q5};

// The quality lines' card, between the level buttons and the sound section.
constexpr ui::ElementSpec kQualityCard{{0, 24}, {860, 330}};
constexpr Color kCard{0.13f, 0.15f, 0.25f, 1};
constexpr Color kRowRule{1, 1, 1, 0.06f};
constexpr float kQualityRowCount = static_cast<float>(std::size(kLines));
static_assert(std::size(kLines) == kQualityLineCount);
constexpr float kQualityRowStep = 60;
constexpr float kMarkX = -370;
constexpr float kMarkSize = 26;
constexpr float kLineX = 30;  // the lines start a little right of the marks
constexpr float kLineWidth = 740;

void rowRule(Object& card, float y) {
  ui::panel(card, "RowRule", {{0, y}, {800, 2}}, kRowRule).get<Image>()->catchesPointer = false;
}

void buildGraphicsOptions(Object& box, GraphicsOptions& options) {
  for (int k = 0; k < kQualityLevelCount; ++k) {
    const QualityLevel& level = kQualityLevels[static_cast<std::size_t>(k)];
    Button& button =
        ui::button(box, std::string(level.button), {levelButtonPlace(k), kLevelButtonSize},
                   std::string(level.label), style::kChoiceButton);
    button.bind(options, level.operation);
    options.levelButtons[static_cast<std::size_t>(k)] = &button;
    // The focus starts on the level in use.
    button.mainControl = k == box.engine().quality().level;
  }
  // The five lines as a card of rows, each led by its mark.
  Object& card = ui::panel(box, "QualityCard", kQualityCard, kCard);
  card.get<Image>()->catchesPointer = false;
  auto& marks = card.add<QualityCard>();
  marks.options = &options;
  const float top = (kQualityRowCount - 1) * kQualityRowStep / 2;
  for (std::size_t k = 0; k < std::size(kLines); ++k) {
    const float y = top - static_cast<float>(k) * kQualityRowStep;
    if (k > 0) rowRule(card, y + kQualityRowStep / 2);
    Object& mark = ui::panel(card, "QualityMark", {{kMarkX, y}, {kMarkSize, kMarkSize}}, {});
    mark.get<Image>()->sprite = "circle";
    mark.get<Image>()->catchesPointer = false;
    marks.marks[k] = mark.get<Image>();
    Text& line =
        ui::text(card, "QualityLine", {{kLineX, y}, {kLineWidth, 54}}, "", 38, style::kSoftText);
    line.align = TextAlign::Left;
    options.*kLines[k] = &line;
  }
}

constexpr Color kShelf{0.07f, 0.085f, 0.16f, 1};
constexpr Vec2 kShelfDrop{0, -16};
constexpr float kShelfFrom = 0.9f;
constexpr float kShelfFromOpacity = 0.35f;
// Open by the time the box begins to fall.
constexpr float kShelfSeconds = 0.45f;

// The page holds three sections: graphics, the switches of how the game comes across, and the
// saved game, each under its heading.
void heading(Object& box, const char* name, float y, const char* label, float x = 0,
             float width = 860) {
  ui::text(box, name, {{x, y}, {width, 70}}, label, 52, style::kHeading);
}

// The switches stand side by side, each under its own caption.
constexpr int kSwitches = 3;
constexpr Vec2 kSwitchButton{300, 130};
constexpr float kSwitchPitch = 315, kSwitchCaptionY = -215, kSwitchY = -320;
ui::ElementSpec switchPlace(int column) {
  const float x =
      (static_cast<float>(column) - static_cast<float>(kSwitches - 1) / 2) * kSwitchPitch;
  return {{x, kSwitchY}, kSwitchButton};
}
void switchCaption(Object& box, const char* name, int column, const char* label) {
  heading(box, name, kSwitchCaptionY, label, switchPlace(column).position.x, kSwitchButton.x);
}
void rule(Object& box, float y) {
  ui::panel(box, "Rule", {{0, y}, {860, 4}}, style::kRule).get<Image>()->catchesPointer = false;
}

constexpr ui::ElementSpec kDialogBox{{0, -100}, {980, 1320}};

// What the screen shows before its drops begin, from its first frame: the menus' drifting marks,
// and the place where the box will land darkening and opening out, so the box falls onto its own
// shadow.
void buildBackdrop(EngineAccess& engine, Object& canvas) {
  menu_parts::decor(engine, canvas);
  Object& shelf =
      ui::panel(canvas, "DialogShelf", {kDialogBox.position + kShelfDrop, kDialogBox.size}, kShelf);
  shelf.get<Image>()->catchesPointer = false;
  shelf.get<UiRect>()->growsWithRows = true;
  shelf.get<UiRect>()->opacity = kShelfFromOpacity;
  shelf.transform().setLocalScale({kShelfFrom, kShelfFrom, 1});
  engine.tweens().fade(shelf, 1, kShelfSeconds).ease(Ease::OutQuad);
  engine.tweens().scale(shelf, {1, 1, 1}, kShelfSeconds).ease(Ease::OutCubic);
}

}  // namespace

void buildSettingsMenu(Scene& scene, GameState& state) {
  Object& controller = scene.create("Settings");
  auto& anim = controller.add<AnimSettings>();
  anim.bounceAudio = menu_parts::impactSound();
  auto& graphics = controller.add<GraphicsOptions>();
  auto& sound = controller.add<DisableMusic>();
  auto& motion = controller.add<ReducedMotionSwitch>();
  auto& panels = controller.add<AdsPanelController>();
  auto& back = controller.add<Back>();
  controller.add<TargetFrameRate>();
  // Here only for the reset control: loading the saved settings when a scene starts is the
  // main menu's business, so these stay switched off and only run when the control is pressed.
  auto& defaults = controller.add<DefaultSettingsScript>(state);
  defaults.setEnabled(false);
  auto& newGame = controller.add<IsNewGame>();
  newGame.setEnabled(false);

  Object& canvas = ui::spreadCanvas(scene);
  ui::background(canvas, "Background", style::kMenuBackground);
  buildBackdrop(scene.engine(), canvas);
  Button& backButton = buildBackButton(canvas);
  backButton.bind(back, "GoToMainMenu");
  anim.backBtn = &backButton.object();
  Button& ads = menu_parts::adsButton(canvas, {{-160, -110}, {260, 110}, {1, 1}});
  anim.AdsBtn = &ads.object();

  anim.graphicsTitle =
      &ui::text(canvas, "GraphicsTitle", {{0, 680}, {1000, 160}}, "SETTINGS", 120, style::kTitle)
           .object();
  Object& box = ui::panel(canvas, "DialogBox", kDialogBox, style::kDialogBox);
  box.get<Image>()->catchesPointer = false;
  box.get<UiRect>()->spreadRows = box.get<UiRect>()->growsWithRows = true;
  anim.dialogBox = &box;
  heading(box, "GraphicsHeading", 500, "GRAPHICS");
  buildGraphicsOptions(box, graphics);

  rule(box, -175);
  switchCaption(box, "SoundLabel", 0, "SOUND");
  // The speaker on the button's left shows the state at a glance; ON or OFF stands beside it.
  Button& soundButton =
      ui::button(box, "SoundButton", switchPlace(0), "ON", style::kChoiceButton, "sound-on");
  if (Object* label = soundButton.object().findChild("Label")) {
    label->transform().setLocalPosition({kSwitchButton.y * 0.5f, 0, 0});
    label->get<UiRect>()->size = {kSwitchButton.x - kSwitchButton.y - 20, kSwitchButton.y};
  }
  soundButton.bind(sound, "SoundControl");
  sound.soundControlButton = &soundButton.object();
  anim.soundIcon = &soundButton.object();

  // Reduced motion sits with the sound: both are how the game comes across, not how it plays.
  switchCaption(box, "MotionLabel", 1, "MOTION");
  Button& motionButton =
      ui::button(box, "MotionButton", switchPlace(1), "FULL", style::kChoiceButton);
  motionButton.bind(motion, "MotionControl");
  motion.motionControlButton = &motionButton.object();

  switchCaption(box, "LanguageLabel", 2, "LANGUAGE");

  rule(box, -420);
  heading(box, "SavedGameHeading", -470, "SAVED GAME");
  Button& reset = ui::button(box, "ResetGameButton", {{0, -580}, {620, 140}}, "RESET GAME",
                             style::kDangerButton);
  reset.bind(defaults, "StartNewGame");
  reset.bind(newGame, "SetNewResetGame");

  const menu_parts::AdsPanel adsPanel = menu_parts::adsPanel(canvas);
  menu_parts::wireAdsPanel(adsPanel, ads, anim, panels);
  buildAdsManager(scene, state, adsPanel);
  // Last, so its panel lies over everything else.
  buildLanguageChooser(box, canvas, switchPlace(2), controller.add<LanguageChooser>(state));
}

void buildNoConnections(Scene& scene, GameState&) {
  Object& controller = scene.create("NoConnections");
  auto& connection = controller.add<ConnectionReturn>();
  controller.add<TargetFrameRate>();
  Object& canvas = ui::spreadCanvas(scene);
  ui::background(canvas, "Background", style::kMenuBackground);
  ui::text(canvas, "Message", {{0, 300}, {1040, 200}}, "NO CONNECTION", 96, style::kTitle);
  // The one way on is the menu, which checks the connection again as it opens.
  Text& hint = ui::text(canvas, "Hint", {{0, 110}, {760, 150}},
                        "Check your connection, then go back to the menu to try again.", 48,
                        style::kSoftText);
  hint.face = TextFace::Body;
  hint.wrap = true;
  Button& menu = ui::button(canvas, "MenuButton", {{0, -300}, {520, 160}}, "MENU");
  menu.bind(connection, "GoToMainMenu");
  menu.backControl = true;
  menu.mainControl = true;
}

}  // namespace bt
