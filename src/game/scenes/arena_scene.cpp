#include "engine/core/box_collider.h"
#include "engine/core/camera.h"
#include "engine/core/color.h"
#include "engine/core/drawing.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/focus_ring.h"
#include "game/arenas/arena_layout.h"
#include "game/arenas/catalogue.h"
#include "game/match/CellCursor.h"
#include "game/match/GameLogics.h"
#include "game/match/cells.h"
#include "game/presentation/ScoreBadge.h"
#include "game/presentation/TimeManager.h"
#include "game/presentation/WinBanner.h"
#include "game/presentation/WinningLine.h"
#include "game/scenes/arena_presentation.h"
#include "game/scenes/arena_scenery.h"
#include "game/scenes/back_button.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/style.h"
#include "game/settings/Back.h"
#include "game/settings/PPforQuality.h"

namespace bt {

namespace {

Object& buildCameraRig(Scene& scene, const Arena& arena) {
  const ArenaTheme& theme = arena.theme;
  Object& holder = scene.create("CameraHolder");
  holder.transform().setLocalPosition(ArenaLayout::cameraHolderPosition(arena.rules));
  // A finger turns the mount, which stands ahead of the camera (see kCameraTurnPivot), not the
  // far-off holder.
  constexpr Vec3 kPivot{0, 0, ArenaLayout::kCameraTurnPivot};
  Object& mount = holder.createChild("CameraMount");
  mount.transform().setLocalPosition(ArenaLayout::cameraInHolder(arena.rules) + kPivot);
  Object& eye = mount.createChild("Main Camera");
  eye.transform().setLocalPosition(-kPivot);
  eye.setTag("MainCamera");
  eye.transform().setLocalEuler({ArenaLayout::kCameraPitch, 0, 0});
  Camera& camera = eye.add<Camera>();
  camera.fovY = 50;
  // Sees the width a 3:5 view would: on a classic 9:16 phone the board's plinth keeps a margin
  // on both sides even where the camera looks a little aside, and a taller phone sees that same
  // width with more sky and ground.
  camera.keepWidthBelow = 3.0f / 5.0f;
  // What a taller phone sees more of goes to the sky and the skyline, not to the grass before
  // the board: the board stands lower on the screen and the foreground keeps its depth.
  camera.tallViewLift = 1;
  camera.background = theme.skyBottom;
  camera.fogColor = theme.fog;
  camera.fogDensity = theme.fogDensity;
  return holder;
}

// The wall the blocks stand against: a slab of the base's material in a deeper shade, so a taken
// cell shows its mark set into the board instead of a hole to the sky.
void buildBackboard(Object& board, const ArenaTheme& theme) {
  constexpr float kDepth = 3, kBehindBlocks = ArenaLayout::kBlockSize / 2;
  Object& back = board.createChild("Backboard");
  back.transform().setLocalPosition({0, ArenaLayout::cellLocal(4).y, kBehindBlocks + kDepth / 2});
  back.transform().setLocalScale({32, 32, kDepth});
  Material slab = theme.base;
  slab.color = slab.color * Color{0.7f, 0.7f, 0.7f, 1};
  back.add<Renderer>(MeshShape::BevelledBox, slab);
}

void buildBoard(Scene& scene, const Arena& arena) {
  const ArenaTheme& theme = arena.theme;
  Object& board = scene.create("Board");
  board.transform().setLocalPosition(ArenaLayout::boardPosition(arena.rules));
  board.transform().setLocalScale(Vec3{1, 1, 1} * ArenaLayout::kBoardScale);
  buildBackboard(board, theme);
  const Vec3 blockScale = Vec3{1, 1, 1} * ArenaLayout::kBlockSize;
  for (int k = 0; k < kCellCount; ++k) {
    const std::string suffix(kCellNames[static_cast<std::size_t>(k)]);
    const Vec3 local = ArenaLayout::cellLocal(k);
    Object& cell = board.createChild("a" + suffix);
    cell.setTag("a" + suffix);
    cell.transform().setLocalPosition(local);
    cell.transform().setLocalScale(blockScale);
    cell.add<Renderer>(MeshShape::BevelledBox, theme.block);
    cell.add<BoxCollider>();
    // The marks stand where the block was; the block disappears when the cell is taken.
    Object& cross = board.createChild("c" + suffix);
    cross.transform().setLocalPosition(local);
    cross.transform().setLocalScale(blockScale * 0.9f);
    cross.add<Renderer>(MeshShape::Cross, theme.cross);
    Object& circle = board.createChild("w" + suffix);
    circle.transform().setLocalPosition(local);
    circle.transform().setLocalScale(blockScale * 0.9f);
    circle.add<Renderer>(MeshShape::Torus, theme.circle);
  }
}

// The keyboard's cursor over the cells, and the board's stop in the focus ring, where the focus
// starts; the ring is drawn around the cursor's cell.
void buildCellCursor(Scene& scene, GameLogics& logic) {
  Object* board = scene.engine().find("Board", true);
  if (!board) return;
  auto& area = board->add<FocusArea>();
  area.centre = ArenaLayout::cellLocal(4);
  area.mainStop = true;
  area.spokenName = "Board";
  auto& cursor = board->add<CellCursor>();
  cursor.logic = &logic;
  cursor.area = &area;
}

// Top right, facing the back button: the mark of each side in its arena colour around the score.
void buildScoreBadge(Object& canvas, const Arena& arena, const BoardRecord& board) {
  constexpr Vec2 kCorner{1, 1};
  constexpr float kY = -110, kMiddleX = -200;
  ui::panel(canvas, "ScorePanel", {{kMiddleX, kY}, {330, 120}, kCorner}, style::kScoreBadge);
  // Over the dark rim the arena's mark colours are too deep to read at this size: the badge
  // shows them a good way towards white, still each side's own hue.
  const auto mark = [&](const char* name, const char* letter, float x, Color color) {
    Text& t = ui::text(canvas, name, {{x, kY}, {80, 110}, kCorner}, letter, 84,
                       style::lighter(color, 0.45f));
    t.outline = style::kSceneryOutline;
  };
  mark("ScoreCross", "X", kMiddleX - 118, arena.theme.cross.color);
  mark("ScoreCircle", "O", kMiddleX + 118, arena.theme.circle.color);
  Text& score = ui::text(canvas, "ScoreText", {{kMiddleX, kY}, {170, 110}, kCorner}, "", 72,
                         style::kTurnLabel);
  score.outline = style::kSceneryOutline;
  canvas.add<ScoreBadge>(board, score);
}

struct Hud {
  Text& turn;
  Text& banner;
};

// The turn label stands low enough that, risen by the intro, it still clears the score panel in
// the corner; the win banner takes its place at the end of the match.
Hud buildHud(Scene& scene, Back& back, const Arena& arena, const BoardRecord& board) {
  Object& canvas = ui::spreadCanvas(scene);
  buildScoreBadge(canvas, arena, board);
  Text& turn = ui::text(canvas, "textTurn", {{0, 560}, {760, 140}}, "", 96, style::kTurnLabel);
  turn.plate = style::kLabelPlate;
  turn.outline = style::kSceneryOutline;
  turn.shadow = style::kSceneryShadow;
  Text& banner = ui::text(canvas, "WinBanner", {{0, 600}, {900, 190}}, "", 150, style::kTitle);
  banner.plate = style::kLabelPlate;
  banner.outline = style::kSceneryOutline;
  banner.shadow = style::kSceneryShadow;
  Button& backButton = buildBackButton(canvas);
  backButton.bind(back, "GoToMainMenu");
  return {turn, banner};
}

}  // namespace

void buildArena(Scene& scene, GameState& state, int arenaNumber) {
  const Arena& arena = arenaRow(arenaNumber);
  Object& holder = buildCameraRig(scene, arena);
  buildBoard(scene, arena);
  buildScenery(scene, arena);

  auto& timeManager = scene.create("TimeManager").add<TimeManager>();
  auto& back = scene.create("BackHandler").add<Back>();
  // Post-processing, the frame-rate cap and the optional effects follow the quality level.
  scene.create("PostProcessing").add<PostProcessVolume>();
  scene.create("QualityFollower").add<PPforQuality>();
  Object& controller = scene.create(std::string(arena.rules.controllerName));
  auto& logic = controller.add<GameLogics>(state, arena.rules);
  const Hud hud = buildHud(scene, back, arena, state.board(arenaNumber));
  logic.textTurn = &hud.turn;
  controller.add<WinBanner>(logic, state, hud.turn, hud.banner);
  controller.add<WinningLine>(logic, state.board(arenaNumber), arena);
  logic.cameraHolder = &holder;
  logic.timeManager = &timeManager;
  buildArenaPresentation(scene, logic, arena);
  buildCellCursor(scene, logic);
}

}  // namespace bt
