#pragma once
#include <array>

#include "engine/anim/eases.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "game/arenas/arena.h"

namespace bt {

// The intro of an arena scene: the board assembles itself in front of the player, cells falling
// bottom row first with an impact each, fence and turn label dropping in, dust and a shake. The
// arenas differ only by their intro data in the catalogue (dust place and shake delay).
class AnimLv : public Behaviour {
 public:
  explicit AnimLv(const Arena& arena) : arena_(arena) {}

  Ease type = Ease::OutBounce;
  Handle<Object> firstMoveText;
  std::array<Handle<Object>, 9> blocks{};  // block1 … block9: bottom row first
  Handle<Object> palings;
  Template FogImpactMobile;
  Template ImpactAudio;
  Vec3 coordinateFog{};
  int currentQuality = 0;

  void start() override;
  std::span<const Operation> operations() const override;

  void MakeFog();
  void MoveBlock();
  void ImpactSFX();
  void CameraShake();

 private:
  const Arena& arena_;
};

}  // namespace bt
