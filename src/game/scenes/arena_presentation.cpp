/*
 * Adds the moving side of an arena to a scene that already holds the camera rig and the
 * controller. It fills the controller's effect slots, creates the intro, hangs one of two finger
 * controls on the rig, and last calls the arena's own motion function.
 */
#include "game/scenes/arena_presentation.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/arenas/arena_layout.h"
#include "game/arenas/props/prop_kit.h"
#include "game/match/GameLogics.h"
#include "game/presentation/AnimLv.h"
#include "game/presentation/RotationCameraTouch.h"
#include "game/presentation/TouchCamera.h"
#include "game/presentation/effects.h"

namespace bt {

namespace {

void cameraControl(Scene& scene, CameraKind kind) {
  EngineAccess& e = scene.engine();
  Object* holder = e.find("CameraHolder", true);
  Object* mount = e.find("CameraHolder/CameraMount", true);
  // Without a rig this leaves quietly and no finger control is added, so the rig must be built
  // first.
  if (!holder || !mount) return;
  if (kind == CameraKind::Limited) {
    holder->add<RotationCameraTouch>().cam = mount;
  } else if (Object* eye = e.find("CameraHolder/CameraMount/Main Camera", true)) {
    eye->add<TouchCamera>();
  }
}

}  // namespace

void buildArenaPresentation(Scene& scene, GameLogics& logic, const Arena& arena) {
  logic.explosionEffect = effects::crossExplosion(arena.theme.block.color, arena.theme.blast);
  logic.explosionEffectCPU = effects::circleExplosion(arena.theme.block.color, arena.theme.blast);
  logic.LineSparkle_PS = effects::lineSparkle();
  logic.delay = 0;

  auto& intro = scene.create("AnimLv" + std::to_string(arena.rules.number)).add<AnimLv>(arena);
  intro.FogImpactMobile = effects::dustCloud();
  intro.ImpactAudio = effects::impactSound();

  cameraControl(scene, arena.camera);
  // 1.6 below the bottom row is buildScenery's ground height, 1.2 + 0.4, so both share one ground
  // level.
  const PropSite site{ArenaLayout::boardPosition(arena.rules), arena.rules.rowY[2] - 1.6f};
  arena.props.motion(scene, site);
}

}  // namespace bt
