/*
 * Plays an arena's opening once, driven by delays rather than a per-frame update. The start step
 * looks up the scene objects, spawns the dust, then parks label, fence and cells out of view and
 * queues a delayed tween for each. Sounds and the camera shake are queued by operation name
 * alongside them, so tweens and sounds stay together only because they use the same start times.
 */
#include "game/presentation/AnimLv.h"

#include "engine/anim/camera_shake.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/arenas/arena_layout.h"
#include "game/match/cells.h"
#include "game/settings/quality_levels.h"

namespace bt {

namespace {

// Each cell falls to its rest place on the board, bottom row first.
struct CellDrop {
  int cell;
  float begins;
  constexpr float restY() const { return ArenaLayout::cellLocal(cell).y; }
};

// Cells start 0.1 s apart and fall for 0.5 s, so cell 6 moves from 0.6 to 1.1 s and cell 2, the
// last, settles at 1.9 s.
constexpr std::array<CellDrop, kCellCount> kCellDrops{{
    {6, 0.6f},
    {7, 0.7f},
    {8, 0.8f},
    {3, 0.9f},
    {4, 1.0f},
    {5, 1.1f},
    {0, 1.2f},
    {1, 1.3f},
    {2, 1.4f},
}};

constexpr float kOutOfSight = 1000;
constexpr float kLabelHidden = -1000;
constexpr float kFirstImpact = 0.4f;
constexpr float kDropSeconds = 0.5f;
constexpr float kLabelReturnSeconds = 2;
constexpr float kLabelRiseAfter = 4;
constexpr float kLabelRise = 100;
constexpr float kLabelRiseSeconds = 1;

}  // namespace

// The names given to invoke must match the strings listed here.
std::span<const Operation> AnimLv::operations() const {
  static constexpr Operation kOps[] = {
      op<&AnimLv::MakeFog>("MakeFog"),
      op<&AnimLv::MoveBlock>("MoveBlock"),
      op<&AnimLv::ImpactSFX>("ImpactSFX"),
      op<&AnimLv::CameraShake>("CameraShake"),
  };
  return kOps;
}

void AnimLv::start() {
  EngineAccess& e = engine();
  currentQuality = e.quality().level;
  // Leaving before anything is moved keeps the board, fence and label at their scene positions.
  if (!effectsAt(currentQuality)) return;
  e.log().line("Animazione Abilitata");
  // Must be set before MakeFog and MoveBlock, as dust and impact sounds both spawn at this place.
  coordinateFog = arena_.dustPlace();
  MakeFog();
  firstMoveText = e.find("textTurn", true);
  palings = e.find("Palings", true);
  for (std::size_t k = 0; k < blocks.size(); ++k)
    blocks[k] = e.find(kCellTags[static_cast<std::size_t>(kCellDrops[k].cell)], true);
  MoveBlock();
}

void AnimLv::MakeFog() {
  if (FogImpactMobile)
    engine().spawn(FogImpactMobile, coordinateFog, object().transform().localEuler());
}

void AnimLv::MoveBlock() {
  Tweens& tweens = engine().tweens();
  if (firstMoveText) {
    Transform& label = firstMoveText->transform();
    // The rest height has to be read before the label is hidden, since both tweens are computed
    // from it.
    const float t = label.localPosition().y;
    label.setLocalAxis(1, kLabelHidden);
    tweens.moveLocal(*firstMoveText, Axis::Y, t, kLabelReturnSeconds)
        .after(kFirstImpact)
        .ease(type);
    // The label is back at 2.4 s, stays readable until 4 s, then glides 100 units above its rest
    // height.
    tweens.moveLocal(*firstMoveText, Axis::Y, t + kLabelRise, kLabelRiseSeconds)
        .after(kLabelRiseAfter)
        .ease(type);
  }
  if (palings) {
    palings->transform().setLocalAxis(1, kOutOfSight);
    tweens.moveLocal(*palings, Axis::Y, ArenaLayout::kFenceRestY, kDropSeconds)
        .after(kFirstImpact)
        .ease(type);
  }
  for (Object* block : blocks)
    if (block) block->transform().setLocalAxis(1, kOutOfSight);
  invoke("ImpactSFX", kFirstImpact);
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const CellDrop& drop = kCellDrops[k];
    if (blocks[k])
      tweens.moveLocal(*blocks[k], Axis::Y, drop.restY(), kDropSeconds)
          .after(drop.begins)
          .ease(type);
    // Queued even when the block was not found, so the rhythm of impacts does not depend on the
    // scene.
    invoke("ImpactSFX", drop.begins);
  }
  invoke("CameraShake", arena_.intro.shakeAfter);
}

void AnimLv::ImpactSFX() {
  if (ImpactAudio) engine().spawn(ImpactAudio, coordinateFog, object().transform().localEuler());
}

void AnimLv::CameraShake() { engine().cameraShake().shakeOnce(4, 4, 0.2f, 3); }

}  // namespace bt
