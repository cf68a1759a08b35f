/*
 * Waits for a winner other than a draw, then looks once through the board record for a completed
 * line, spawns glow spots along it and sets its marks pulsing.
 */
#include "game/presentation/WinningLine.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/match/cells.h"
#include "game/presentation/effects.h"
#include "game/settings/quality_levels.h"

namespace bt {

namespace {

struct Owner {
  std::array<bool, 9> BoardRecord::*marks;
  bool crosses;
};
// In the order the win check asks them.
constexpr Owner kOwners[] = {
    {&BoardRecord::xb, true}, {&BoardRecord::cb, false}, {&BoardRecord::xpc, false}};

constexpr Color kCrossGlow{1, 0.75f, 0.3f, 1};
constexpr Color kCircleGlow{0.45f, 0.85f, 1, 1};

}  // namespace

void WinningLine::update() {
  if (shown_ || logic_.winner.empty() || logic_.winner == "Draw") return;
  // Set before the quality check, so a win seen with effects off is used up too: raising the level
  // afterwards brings no late bar.
  shown_ = true;
  if (!effectsAt(engine().quality().level)) return;
  for (const Owner& owner : kOwners) {
    const int found = firstCompleteLine(board_.*owner.marks);
    // A negative index means this side has no complete line, so the next one is tried; the first
    // side that has one ends the search.
    if (found < 0) continue;
    const auto& cells = kLines[static_cast<std::size_t>(found)].cells;
    const Vec3 from = arena_.rules.cellPosition(cells[0]);
    const Vec3 to = arena_.rules.cellPosition(cells[2]);
    const Template glow = effects::lineGlow(owner.crosses ? kCrossGlow : kCircleGlow);
    for (int k = 0; k < kGlowPoints; ++k) {
      // Dividing by one less than the count puts the spots at 0, 1/8, 2/8 … 1, so the first and
      // last lie exactly on the end cells.
      const float t = static_cast<float>(k) / (kGlowPoints - 1);
      engine().spawn(glow, from + (to - from) * t);
    }
    // The marks stand where the blocks were: "c" the crosses, "w" the circles.
    const char* prefix = owner.crosses ? "c" : "w";
    for (const int cell : cells) {
      Object* mark =
          engine().find(prefix + std::string(kCellNames[static_cast<std::size_t>(cell)]), true);
      if (!mark) continue;
      engine()
          .tweens()
          .scale(*mark, mark->transform().localScale() * kBeatScale, kBeatSeconds)
          .ease(Ease::InOutSine)
          .pingPong();
    }
    return;
  }
}

}  // namespace bt
