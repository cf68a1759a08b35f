#include "game/scenes/board_picture.h"

#include <string>

#include "engine/ui/builders.h"
#include "game/economy/house_advert_wording.h"

namespace bt {

namespace {
constexpr float kCell = 112, kStep = 126;
constexpr float kAdvertBoardY = -200;  // the lower half of the advert's card
constexpr Color kCellColour{1, 1, 1, 0.12f};
// Light enough to stand out from the dark card behind the cells.
constexpr Color kCross{1, 0.45f, 0.4f, 1};
constexpr Color kCircle{0.45f, 0.65f, 1, 1};
// Row by row: X, O or nothing; the crosses hold the diagonal.
constexpr const char* kMarks = "XO.OX...X";
}  // namespace

void boardPicture(Object& parent, float y) {
  for (int k = 0; k < 9; ++k) {
    const Vec2 at{static_cast<float>(k % 3 - 1) * kStep, y - static_cast<float>(k / 3 - 1) * kStep};
    Object& cell = ui::panel(parent, "BoardPictureCell", {at, {kCell, kCell}}, kCellColour);
    cell.get<Image>()->catchesPointer = false;
    const char mark = kMarks[k];
    if (mark == '.') continue;
    ui::text(cell, "BoardPictureMark", {{0, 0}, {kCell, kCell}}, std::string(1, mark), 96,
             mark == 'X' ? kCross : kCircle);
  }
}

void houseAdvertArt(Object& card) { boardPicture(card, kAdvertBoardY); }

}  // namespace bt
