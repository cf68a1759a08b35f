#include "game/scenes/arena_picture.h"

#include <string>

#include "engine/core/camera.h"
#include "engine/core/drawing.h"
#include "engine/core/snapshot.h"
#include "game/arenas/arena_layout.h"
#include "game/arenas/catalogue.h"
#include "game/match/cells.h"
#include "game/presentation/ArenaPictures.h"
#include "game/scenes/arena_scenery.h"

namespace bt {

namespace {

// Row by row: a cross, a circle or a block; the crosses have taken the diagonal. The top right
// cell stays a block, where the card's lock badge lies.
constexpr char kMarks[] = "XO..X.O.X";
// Nearer than a match's camera and a little higher: the card is wider than a phone's screen.
constexpr float kDistance = 13;
constexpr float kRise = 2.4f;
// Looking down a little past the board, so it stands above the card's price plate.
constexpr float kPitch = 11;

void buildBoard(Object& root, const Arena& arena) {
  const ArenaTheme& theme = arena.theme;
  Object& board = root.createChild("Board");
  board.transform().setLocalPosition(ArenaLayout::boardPosition(arena.rules));
  board.transform().setLocalScale(Vec3{1, 1, 1} * ArenaLayout::kBoardScale);
  const Vec3 blockScale = Vec3{1, 1, 1} * ArenaLayout::kBlockSize;
  for (int k = 0; k < kCellCount; ++k) {
    const char mark = kMarks[k];
    Object& cell = board.createChild("Cell");
    cell.transform().setLocalPosition(ArenaLayout::cellLocal(k));
    cell.transform().setLocalScale(mark == '.' ? blockScale : blockScale * 0.9f);
    if (mark == 'X') cell.add<Renderer>(MeshShape::Cross, theme.cross);
    if (mark == 'O') cell.add<Renderer>(MeshShape::Torus, theme.circle);
    if (mark == '.') cell.add<Renderer>(MeshShape::Box, theme.block);
  }
}

}  // namespace

Object& buildArenaPicture(Scene& scene, int number, Vec2 size) {
  const Arena& arena = arenaRow(number);
  Object& root = scene.create("ArenaPicture" + std::to_string(number));
  root.setActive(false);
  buildScenery(scene, arena, &root);
  buildBoard(root, arena);
  const ArenaRules& rules = arena.rules;
  Object& eye = root.createChild("PictureCamera");
  eye.transform().setLocalPosition({rules.columnX[1], rules.rowY[1] + kRise, rules.z - kDistance});
  eye.transform().setLocalEuler({kPitch, 0, 0});
  Camera& camera = eye.add<Camera>();
  camera.fovY = 50;
  camera.background = arena.theme.skyBottom;
  camera.fogColor = arena.theme.fog;
  camera.fogDensity = arena.theme.fogDensity;
  Snapshot& shot = root.add<Snapshot>();
  shot.picture = arenaPictureName(number);
  shot.size = size;
  shot.camera = &camera;
  return root;
}

}  // namespace bt
