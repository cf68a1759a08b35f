#pragma once
#include <algorithm>
#include <array>

#include "engine/anim/eases.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace bt {

// The intro of an arena scene: the board assembles itself in front of the player, cells falling
// bottom row first with an impact each, fence and turn label dropping in, dust and a shake. The
// five arenas differ only by their row of the intro table (dust place and shake delay).
class AnimLv : public Behaviour {
 public:
  explicit AnimLv(int arena) : arena_(std::clamp(arena, 1, 5)) {}

  Ease type = Ease::OutBounce;
  Object* firstMoveText = nullptr;
  std::array<Object*, 9> blocks{};  // block1 … block9: bottom row first
  Object* palings = nullptr;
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
  int arena_;
};

}  // namespace bt
