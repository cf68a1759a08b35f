/*
 * Works by undoing and redoing: a frame first subtracts the offset the last one added, then ages
 * the live shakes, sums their noise and adds the new sum to the main camera. The offset is
 * remembered together with the camera it went to, so the two must change together. Changes other
 * code makes to the camera in between survive, because only differences are applied.
 */
#include "engine/anim/camera_shake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/camera.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void CameraShake::shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
  // Spacing the seeds keeps shakes started together from sampling the same stretch of noise.
  shakes_.push_back(
      {magnitude, roughness, std::max(0.0f, fadeIn), std::max(0.0f, fadeOut), nextSeed_ += 37.3f});
}

// Smooth value noise in -1 … 1: hashed lattice values blended with a quintic curve.
float CameraShake::noise(float x) {
  auto hash = [](int i) {
    // Unsigned, so that the overflowing products below wrap instead of being undefined.
    auto n = static_cast<std::uint32_t>(i);
    n = (n << 13) ^ n;
    n = n * (n * n * 15731u + 789221u) + 1376312589u;
    // The low 31 bits divided by 2^30 give 0 to 2, hence a result of -1 to 1.
    return 1.0f - static_cast<float>(n & 0x7fffffffu) / 1073741824.0f;
  };
  const float f = std::floor(x);
  const int i = static_cast<int>(f);
  const float t = x - f;
  const float s = t * t * t * (t * (t * 6 - 15) + 10);
  return hash(i) + (hash(i + 1) - hash(i)) * s;
}

void CameraShake::takeBack() {
  if (!camera_) return;
  Transform& tr = camera_->transform();
  tr.setLocalPosition(tr.localPosition() - appliedPosition_);
  tr.setLocalEuler(tr.localEuler() - appliedEuler_);
  appliedPosition_ = appliedEuler_ = {};
}

void CameraShake::advance(EngineAccess& engine) {
  // Comes before the empty check, so the last shake's offset is still removed, and before camera_
  // may switch to another camera.
  takeBack();
  if (shakes_.empty()) return;
  const Camera* cam = engine.mainCamera();
  camera_ = cam ? &cam->object() : nullptr;
  const float dt = engine.time().deltaTime();
  Vec3 sum{};
  for (Shake& s : shakes_) {
    s.age += dt;
    s.tick += dt * s.roughness;
    const float in = s.fadeIn > 0 ? std::min(1.0f, s.age / s.fadeIn) : 1.0f;
    // With fadeIn 0.1 and fadeOut 0.4, age 0.3 gives in = 1 and out = 0.5, so half the magnitude.
    // A zero fadeOut cuts off at fadeIn without dividing by zero.
    const float out = s.fadeOut > 0 ? 1.0f - std::clamp((s.age - s.fadeIn) / s.fadeOut, 0.0f, 1.0f)
                                    : (s.age >= s.fadeIn ? 0.0f : 1.0f);
    const float amount = s.magnitude * std::min(in, out);
    sum = sum +
          Vec3{noise(s.seed + s.tick), noise(s.seed + 100 + s.tick), noise(s.seed + 200 + s.tick)} *
              amount;
  }
  // An expired shake has already faded to zero in this sum, so dropping it causes no jump.
  std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
  // With reduced motion the shakes still age as they would, so whatever waits on them is on
  // time; only the camera stays put.
  if (!camera_ || engine.motion().reduced) return;
  appliedPosition_ = sum * kPositionInfluence;
  appliedEuler_ = sum * kRotationInfluence;
  Transform& tr = camera_->transform();
  tr.setLocalPosition(tr.localPosition() + appliedPosition_);
  tr.setLocalEuler(tr.localEuler() + appliedEuler_);
}

void CameraShake::objectDestroyed(Object& o) {
  if (camera_ == &o) {
    // Forgets the pointer and its offset together, leaving takeBack() nothing to touch.
    camera_ = nullptr;
    appliedPosition_ = appliedEuler_ = {};
  }
}

void CameraShake::sceneUnloaded() {
  shakes_.clear();
  camera_ = nullptr;
  appliedPosition_ = appliedEuler_ = {};
}

}  // namespace bt
