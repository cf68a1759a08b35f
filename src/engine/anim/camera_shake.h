#pragma once
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/math.h"

namespace bt {

class Object;

// The scene's one camera shake. Each shake fades in, then out, and ends by itself; several add
// up. The offset is smooth noise added to the main camera's local place and turn, and taken
// back off every frame, so the camera ends exactly where it was. With the engine's reduced
// motion on, the shakes run their course without moving the camera.
class CameraShake : public FrameSystem {
 public:
  // magnitude: strength; roughness: how fast the noise moves; fade times in game seconds.
  void shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
  std::size_t shaking() const { return shakes_.size(); }

  void advance(EngineAccess& engine) override;
  void objectDestroyed(Object& o) override;
  void sceneUnloaded() override;

  // How far a magnitude of 1 moves and turns the camera, in units and degrees.
  static constexpr Vec3 kPositionInfluence{0.15f, 0.15f, 0.15f};
  static constexpr Vec3 kRotationInfluence{1, 1, 1};

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut;
    float seed;
    float tick = 0;
    float age = 0;
  };
  static float noise(float x);
  void takeBack();

  std::vector<Shake> shakes_;
  Object* camera_ = nullptr;
  Vec3 appliedPosition_{};
  Vec3 appliedEuler_{};
  float nextSeed_ = 0;
};

}  // namespace bt
