#pragma once
#include <array>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/keys.h"

namespace bt {

class FocusArea;
class GameLogics;

// The keyboard's and gamepad's hand on the board: a cursor over one cell that the arrows or
// W A S D move while the board holds the focus, and Enter or Space place on; the keys 1 to 9 place
// on the cells in reading order, the numeric keypad's in its own layout (7 top left). A placing key
// is a tap on the middle of that cell's block, through the match's own path, so it does what a tap
// would and nothing where a tap would do nothing: a block that is taken, out of view, covered or
// whose input is off is not hit.
class CellCursor : public Behaviour {
 public:
  // The cell a key places on, or none for a key that places on no cell.
  static std::optional<int> cellOfKey(Key key);
  // The cell the arrow (or W A S D) moves to from `cell`; the board's edge holds it.
  static std::optional<int> stepOfKey(Key key, int cell);

  void start() override;
  void update() override;

  // Scene content.
  GameLogics* logic = nullptr;
  FocusArea* area = nullptr;  // the board's place in the focus ring

  int cell() const { return cell_; }

 private:
  void place(int cell);
  bool takesInput() const;
  void showCursor();

  int cell_ = 4;                     // the centre first
  std::array<Object*, 9> blocks_{};  // "a11" … "a33"
};

}  // namespace bt
