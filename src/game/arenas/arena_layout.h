#pragma once
#include "engine/core/math.h"
#include "game/arenas/arena_rules.h"

namespace bt {

// Where an arena's board and camera stand, derived from its cell table. The cells are children of
// the board, whose scale and place make their rest local Y −27.8, −17.8, −7.8 (rows 3, 2, 1) and
// their world positions those of the table.
struct ArenaLayout {
  static constexpr float kBoardScale = 0.2f;
  static constexpr float kRowLocalY[3] = {-7.8f, -17.8f, -27.8f};
  static constexpr float kBlockSize = 9.0f;  // in board units: 1.8 world units, gaps of 0.2
  static constexpr float kCameraDistance = 19.0f;
  static constexpr float kCameraRise = 2.4f;
  static constexpr float kCameraPitch = 6.0f;  // degrees, looking slightly down on the board
  // The fence "Palings" rests at this local Y of its frame, which puts it just behind the base;
  // the intro drops it in to there.
  static constexpr float kFenceRestY = 847.3849f;
  static constexpr float kFenceFrameScale = 0.01f;

  static constexpr Vec3 boardPosition(const ArenaRules& a) {
    return {a.columnX[1], a.rowY[0] - kRowLocalY[0] * kBoardScale, a.z};
  }
  static constexpr Vec3 cellLocal(int cell) {
    return {static_cast<float>(cell % 3 - 1) * 10.0f, kRowLocalY[cell / 3], 0};
  }
  static constexpr Vec3 cameraHolderPosition(const ArenaRules& a) {
    return {a.columnX[1], a.rowY[1] + kCameraRise, a.z - kCameraDistance};
  }
};

}  // namespace bt
