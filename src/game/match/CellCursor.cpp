/*
 * Turns key presses into marks and cursor moves. Each frame update reads the presses not yet
 * taken: a placing key or a confirming key goes to place, a step key only changes cell_. place
 * decides nothing about the match itself; it casts a ray at the block and passes a hit to
 * GameLogics::tapped, where pointer taps arrive too. The frame ends with showCursor, which
 * rebuilds the ring from the cell the keys left behind.
 */
#include "game/match/CellCursor.h"

#include <algorithm>
#include <string>

#include "engine/core/components.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/physics/raycast.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/ui_input.h"
#include "game/arenas/arena_layout.h"
#include "game/match/GameLogics.h"
#include "game/match/cells.h"

namespace bt {

namespace {

struct PlacingKey {
  Key key;
  int cell;
};
constexpr PlacingKey kPlacingKeys[] = {
    {Key::Digit1, 0},  {Key::Digit2, 1},  {Key::Digit3, 2},  {Key::Digit4, 3},  {Key::Digit5, 4},
    {Key::Digit6, 5},  {Key::Digit7, 6},  {Key::Digit8, 7},  {Key::Digit9, 8},  {Key::Keypad7, 0},
    {Key::Keypad8, 1}, {Key::Keypad9, 2}, {Key::Keypad4, 3}, {Key::Keypad5, 4}, {Key::Keypad6, 5},
    {Key::Keypad1, 6}, {Key::Keypad2, 7}, {Key::Keypad3, 8},
};

struct Step {
  Key key;
  int rows, columns;
};
constexpr Step kSteps[] = {
    {Key::Up, -1, 0},   {Key::W, -1, 0}, {Key::Down, 1, 0},  {Key::S, 1, 0},
    {Key::Left, 0, -1}, {Key::A, 0, -1}, {Key::Right, 0, 1}, {Key::D, 0, 1},
};

}  // namespace

std::optional<int> CellCursor::cellOfKey(Key key) {
  for (const PlacingKey& k : kPlacingKeys)
    if (k.key == key) return k.cell;
  return std::nullopt;
}

// Row is cell / 3 and column is cell % 3, each clamped to 0..2 after the step. From cell 5, Down
// gives row 2, column 2, so cell 8; Right would give column 3, is held at 2 and returns 5 again.
// The key still counts as a step at the edge, so update takes it.
std::optional<int> CellCursor::stepOfKey(Key key, int cell) {
  for (const Step& s : kSteps) {
    if (s.key != key) continue;
    const int row = std::clamp(cell / 3 + s.rows, 0, 2);
    const int column = std::clamp(cell % 3 + s.columns, 0, 2);
    return row * 3 + column;
  }
  return std::nullopt;
}

void CellCursor::start() {
  for (std::size_t k = 0; k < blocks_.size(); ++k)
    blocks_[k] = engine().find(std::string(kCellTags[k]), true);
}

// One free block is enough. The active check matters because EnaInput enables the colliders of
// taken cells too, while their blocks stay inactive.
bool CellCursor::takesInput() const {
  // Input is on while the free blocks take hits: the match switches their colliders.
  for (const Object* block : blocks_) {
    const auto* box = block ? block->get<BoxCollider>() : nullptr;
    if (box && box->enabled() && block->activeInHierarchy()) return true;
  }
  return false;
}

void CellCursor::place(int cell) {
  // The cursor follows even when nothing can be placed, so later steps start from this cell.
  cell_ = cell;
  if (!logic) return;
  EngineAccess& e = engine();
  Object* block = blocks_[static_cast<std::size_t>(cell)];
  const Camera* camera = e.mainCamera();
  if (!block || !camera) return;
  // Exactly what a finger on the block would do: a ray through its middle on the screen, which
  // reaches it only while it stands in view, uncovered, and takes hits.
  const auto pixel =
      worldToScreenPoint(*camera, block->transform().worldPosition(), e.screenSize());
  if (!pixel || pixel->x < 0 || pixel->y < 0 || pixel->x > e.screenSize().x ||
      pixel->y > e.screenSize().y || UiInput::elementAt(e, *pixel))
    return;
  // Something else standing in front of the block is hit first, and then nothing is placed.
  if (const auto hit = raycastFromScreen(e, *pixel); hit && hit->object == block)
    logic->tapped(*block);
}

void CellCursor::update() {
  const bool steering = area && area->focused() && engine().focus().shown();
  for (KeyPress& press : engine().input().keys()) {
    if (press.taken) continue;
    if (const auto cell = cellOfKey(press.key)) {
      press.taken = true;
      place(*cell);
    } else if (!steering) {
      // Left untaken: without the shown focus, only the placing keys belong to the board.
      continue;
    } else if (const auto next = stepOfKey(press.key, cell_)) {
      press.taken = true;
      cell_ = *next;
    } else if (press.key == Key::Enter || press.key == Key::Space) {
      press.taken = true;
      place(cell_);
    }
  }
  showCursor();
}

// The ring goes around the front of the cursor's block as the camera sees it, while the board
// has the shown focus and the match takes input.
void CellCursor::showCursor() {
  if (!area) return;
  // Cleared first, so each early return below leaves no ring.
  area->highlight.reset();
  const bool steering = area->focused() && engine().focus().shown();
  const Object* block = blocks_[static_cast<std::size_t>(cell_)];
  const Camera* camera = engine().mainCamera();
  if (!steering || !takesInput() || !block || !camera) return;
  const Mat4 world = block->transform().worldMatrix();
  // Starts inside out, so the first corner sets both ends.
  ScreenRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const Vec3 corner : {Vec3{-0.5f, -0.5f, -0.5f}, Vec3{0.5f, -0.5f, -0.5f},
                            Vec3{-0.5f, 0.5f, -0.5f}, Vec3{0.5f, 0.5f, -0.5f}}) {
    const auto p = worldToScreenPoint(*camera, world.transformPoint(corner), engine().screenSize());
    if (!p) return;
    r.min = {std::min(r.min.x, p->x), std::min(r.min.y, p->y)};
    r.max = {std::max(r.max.x, p->x), std::max(r.max.y, p->y)};
  }
  area->highlight = r;
}

}  // namespace bt
