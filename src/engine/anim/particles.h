#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/frame_system.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace bt {

// One billboard of an effect, in world space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size = 0.2f;  // world units
  float age = 0;
  float life = 1;  // seconds of game time
  float spin = 0;  // radians: how a chunk lies at its birth
  Color color;
};

// How a particle is drawn: a soft round glow (sparks, smoke, dust) or a hard tumbling chunk.
enum class ParticleLook { Glow, Chunk };

struct FloatRange {
  float min = 0, max = 0;
};

// What an emitter throws out, as plain data: zero-initialised fields mean "none".
struct Emission {
  int burst = 0;            // particles at the first frame
  float rate = 0;           // particles per second after that
  float duration = 0;       // seconds the rate runs; ignored when looping
  bool looping = false;     // emits until its object is destroyed
  FloatRange life{1, 1};    // seconds of game time
  FloatRange speed{};       // world units per second
  Vec3 direction{0, 1, 0};  // in the emitter's own frame
  float spread = 180;       // half-angle of the cone around `direction`, degrees; 180: all round
  float radius = 0;         // particles start this far around the emitter at most
  Vec3 offset{};            // the middle of where they start, in the emitter's own frame
  float gravity = 0;        // pull towards world -Y, units per second squared
  float drag = 0;           // share of the speed lost per second
  float head = 0;           // seconds of flight a particle has behind it at its birth
  float stretch = 0;        // seconds of motion a particle is drawn long, as a streak
  ParticleLook look = ParticleLook::Glow;
  float startSize = 0.2f;  // size over life: from start to end
  float endSize = 0.2f;
  Color startColor{1, 1, 1, 1};  // colour over life: from start to end
  Color endColor{1, 1, 1, 0};
  // Lives and moves on the real clock, whatever the time scale: a flash that must be over
  // quickly even while the game runs in slow motion.
  bool realTime = false;
};

// The particles of one effect. The renderer draws each one as a camera-facing quad, blended
// additively or lit and alpha-blended. An effect whose emitters have all finished destroys its
// object by itself; a looping one runs until its scene ends.
class ParticleEmitter final : public Behaviour {
 public:
  explicit ParticleEmitter(Emission emission = {}, bool additive = true)
      : additive(additive), emission(emission) {}

  bool additive;
  Emission emission;
  // The particles there are to draw; unseen ones are kept apart, as no more than their lives.
  std::vector<Particle> particles;

  // Emitting is over and the last particle has faded.
  bool finished() const;
  float age() const { return age_; }
  // Particles alive, seen or not; unseen, a looping effect keeps none.
  std::size_t count() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Particles;
  // Unseen particles keep their lives (and the effect its end) but not their motion and looks.
  void simulate(float dt, Random& random, bool seen);
  void emit(int births, Random& random, bool seen);
  // Only a life, from the draw a seen birth would use for it, the others passed over.
  float unseenLife(Random& random) const;
  void ageUnseen(float dt);

  // Unseen particles born in the same frame age alike, so they are kept together: one age, and
  // their lives longest first, so that the next to die is always the last.
  struct Brood {
    float age = 0;
    std::vector<float> lives;
  };
  std::vector<Brood> broods_;

  float age_ = 0;
  float owed_ = 0;  // fraction of a particle the rate has accumulated
  bool burstDone_ = false;
};

// Advances the live emitters once a frame in game time. With no emitter alive it does nothing.
// Effects draw from their own random source, so they never change what the game's draws give.
class Particles : public FrameSystem {
 public:
  void track(ParticleEmitter& e);
  void untrack(ParticleEmitter& e);
  std::size_t alive() const { return emitters_.size(); }
  // With nothing drawing them (the headless runner) particles only age: they are born and die
  // on the same frames from the same draws, so every effect ends when it would have, but where
  // they fly, their size and colour are left alone.
  void setSeen(bool seen) { seen_ = seen; }

  void advance(EngineAccess& engine) override;
  void sceneUnloaded() override { emitters_.clear(); }

 private:
  // The outermost emitter of an effect goes, with its object, once every emitter under it is done.
  static bool effectDone(const Object& root);
  std::vector<ParticleEmitter*> emitters_;
  std::vector<ParticleEmitter*> live_;  // the pass's copy of emitters_, kept for its memory
  Random random_{0x5eed};
  bool seen_ = true;
};

}  // namespace bt
