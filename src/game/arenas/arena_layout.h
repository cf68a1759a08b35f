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
  // From the board, when the end-of-match push stops: the blocks fill a portrait view's width.
  static constexpr float kCameraFinalDistance = 12.0f;
  static constexpr float kCameraRise = 2.4f;
  static constexpr float kCameraPitch = 6.0f;  // degrees, looking slightly down on the board
  // A finger turns the camera about a point this far ahead of it, a few units before the board:
  // the view swings round the board instead of away from it, and at the turn's limits the
  // whole board is still on the screen.
  static constexpr float kCameraTurnPivot = 14.0f;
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
  // The holder moves along its local z to the arena's target at the end of a match; it starts
  // as far before the target as the camera is to travel.
  static constexpr Vec3 cameraHolderPosition(const ArenaRules& a) {
    return {a.columnX[1], a.rowY[1] + kCameraRise,
            a.cameraTargetZ - (kCameraDistance - kCameraFinalDistance)};
  }
  // Where the camera's mount sits in the holder: kCameraDistance before the board at the start,
  // so the move is a push towards the board that stops kCameraFinalDistance in front of it,
  // wherever the arena's target lies.
  static constexpr Vec3 cameraInHolder(const ArenaRules& a) {
    return {0, 0, a.z - kCameraFinalDistance - a.cameraTargetZ};
  }
};

}  // namespace bt
