// What a placed mark and a won line look like: explosion, slow motion, shake and sparkle.
#include "engine/anim/camera_shake.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/match/GameLogics.h"
#include "game/match/cells.h"
#include "game/presentation/TimeManager.h"
#include "game/settings/quality_levels.h"

namespace bt {

namespace {

// Shared by both sides' marks; the caller sets explosionLocalization first. countdown is worked
// out afresh on each call from delay less one frame's time, so with the default delay of 0 it is
// not positive and the effect plays at once.
void explode(GameLogics& g, const Template& effect) {
  if (!effectsAt(g.currentQuality)) return;
  g.countdown = g.delay - g.engine().time().deltaTime();
  if (g.countdown > 0) return;
  if (g.timeManager) g.timeManager->DoSlowmotion();
  if (effect)
    g.engine().spawn(effect, g.explosionLocalization, g.object().transform().localEuler());
  g.engine().cameraShake().shakeOnce(4, 4, 0.1f, 1);
}

}  // namespace

void GameLogics::Explode() { explode(*this, explosionEffect); }
void GameLogics::ExplodeCPU() { explode(*this, explosionEffectCPU); }

void GameLogics::SpawnSparkles() {
  if (!effectsAt(currentQuality)) return;
  engine().log().line("richiamato Spawn Sparkles");
  int found = -1;
  // The first set with a complete line is kept. Vittoria checks after each mark, so normally only
  // the side that just moved has one.
  for (const auto* marks : {&board_.xb, &board_.cb, &board_.xpc})
    if (found < 0) found = firstCompleteLine(*marks);
  if (found < 0 || !LineSparkle_PS) return;
  // The outer cells are the sparkle's ends: a line listed as 0, 4, 8 runs from blocks[0] to
  // blocks[8].
  const Line& line = kLines[static_cast<std::size_t>(found)];
  const Vec3 from = blocks[static_cast<std::size_t>(line.cells[0])];
  const Vec3 to = blocks[static_cast<std::size_t>(line.cells[2])];
  engine().spawn(LineSparkle_PS, from, object().transform().localEuler());
  Object* sparkle = engine().findWithTag("sparkles");
  if (!sparkle) return;
  constexpr float kRunSeconds = 1.0f;
  // X and Y run as two tweens with equal time and easing, which keeps the path straight between
  // the ends.
  engine()
      .tweens()
      .moveLocal(*sparkle, Axis::X, to.x, kRunSeconds)
      .ease(Ease::InOutExpo)
      .pingPong();
  engine()
      .tweens()
      .moveLocal(*sparkle, Axis::Y, to.y, kRunSeconds)
      .ease(Ease::InOutExpo)
      .pingPong();
}

}  // namespace bt
