#include "game/presentation/effects.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/anim/particles.h"
#include "engine/core/components.h"
#include "game/presentation/Once.h"

namespace bt::effects {

namespace {

// The flash is gone long before the sparks; in slow motion it lingers for about a real second.
constexpr float kFlashSeconds = 0.08f;
// Seconds of flight a burst has behind it at its birth: enough to be open in its first frame,
// while the slow motion holds time nearly still.
constexpr float kOpenBurst = 0.14f;
// The effects stand this far in front of the cell, towards the camera: at the cell's own centre
// the mark and the blocks beside it would hide most of them.
constexpr float kInFrontOfTheBoard = -1.4f;
constexpr Vec3 kFront{0, 0, kInFrontOfTheBoard};

// How many particles each part of an effect throws at a quality level: the low level keeps the
// burst readable with a third of the fill, which is what a software renderer pays for.
struct EffectBudget {
  int sparks, debris, smoke, glow, dust;
  float sparkleRate, trailRate;
};

constexpr EffectBudget kBudgets[] = {
    {0, 0, 0, 0, 0, 0, 0},          // very low: no effects at all
    {28, 8, 5, 2, 14, 10, 40},      // low
    {70, 18, 12, 3, 30, 24, 110},   // medium
    {90, 22, 14, 3, 36, 30, 140},   // high
    {110, 26, 16, 3, 40, 36, 170},  // ultra
};

const EffectBudget& budgetOf(const Object& o) {
  const int level = std::clamp(o.engine().quality().level, 0, 4);
  return kBudgets[static_cast<std::size_t>(level)];
}

Color faded(Color c) { return {c.r, c.g, c.b, 0}; }

void oneShotSound(Object& parent, std::string clip) {
  Object& sound = parent.createChild("Sound");
  sound.add<AudioSource>(SoundSettings{.clip = std::move(clip), .playOnEnable = false});
  sound.add<Once>();
}

// Sparks drawn as streaks, flying out towards the player and to the sides.
void sparks(Object& o, const EffectBudget& b, Color hot, Color cool) {
  o.add<ParticleEmitter>(Emission{.burst = b.sparks,
                                  .life = {0.3f, 0.8f},
                                  .speed = {6, 16},
                                  .direction = {0, 0, -1},
                                  .spread = 110,
                                  .radius = 0.3f,
                                  .offset = kFront,
                                  .gravity = 9,
                                  .drag = 1.2f,
                                  .head = kOpenBurst,
                                  .stretch = 0.05f,
                                  .startSize = 0.22f,
                                  .endSize = 0.06f,
                                  .startColor = hot,
                                  .endColor = faded(cool)});
}

// A white-hot heart, gone in half the flash's time, inside a wider glow of the side's colour.
void flash(Object& o, const EffectBudget& b, Color hot) {
  Object& flash = o.createChild("Flash");
  flash.add<ParticleEmitter>(Emission{.burst = 1,
                                      .life = {kFlashSeconds / 2, kFlashSeconds / 2},
                                      .offset = kFront,
                                      .startSize = 2.2f,
                                      .endSize = 3.4f,
                                      .startColor = {1, 1, 0.92f, 0.8f},
                                      .endColor = faded(hot)});
  Object& glow = o.createChild("Glow");
  glow.add<ParticleEmitter>(Emission{.burst = b.glow,
                                     .life = {0.3f, 0.45f},
                                     .radius = 0.3f,
                                     .offset = kFront,
                                     .startSize = 3,
                                     .endSize = 6,
                                     .startColor = {hot.r, hot.g, hot.b, 0.3f},
                                     .endColor = faded(hot)});
}

// Pieces of the block that the mark replaced, tumbling out and falling.
void debris(Object& o, const EffectBudget& b, Color block) {
  Object& debris = o.createChild("Debris");
  debris.add<ParticleEmitter>(
      Emission{.burst = b.debris,
               .life = {0.7f, 1.2f},
               .speed = {3, 8},
               .direction = {0, 0.4f, -1},
               .spread = 70,
               .radius = 0.5f,
               .offset = kFront,
               .gravity = 14,
               .drag = 0.4f,
               .head = kOpenBurst,
               .look = ParticleLook::Chunk,
               .startSize = 0.5f,
               .endSize = 0.25f,
               .startColor = {block.r * 0.8f, block.g * 0.8f, block.b * 0.8f, 1},
               .endColor = {block.r * 0.7f, block.g * 0.7f, block.b * 0.7f, 0}},
      false);
}

void smoke(Object& o, const EffectBudget& b) {
  Object& smoke = o.createChild("Smoke");
  smoke.add<ParticleEmitter>(Emission{.burst = b.smoke,
                                      .life = {0.9f, 1.7f},
                                      .speed = {0.6f, 2.2f},
                                      .radius = 0.8f,
                                      .offset = kFront,
                                      .gravity = -0.9f,
                                      .drag = 1,
                                      .head = 0.1f,
                                      .startSize = 0.9f,
                                      .endSize = 2.6f,
                                      .startColor = {0.3f, 0.28f, 0.27f, 0.75f},
                                      .endColor = {0.62f, 0.6f, 0.58f, 0}},
                             false);
}

Template explosion(Color hot, Color cool, Color block, std::string_view clip) {
  return [hot, cool, block, clip](Object& o) {
    o.setName("Explosion");
    const EffectBudget& b = budgetOf(o);
    sparks(o, b, hot, cool);
    smoke(o, b);
    debris(o, b, block);
    flash(o, b, hot);
    oneShotSound(o, std::string(clip));
  };
}

}  // namespace

Template crossExplosion(Color block) {
  return explosion({1, 0.85f, 0.3f, 1}, {0.9f, 0.15f, 0.05f, 1}, block, "explosion");
}
Template circleExplosion(Color block) {
  // The circle is the computer's mark, or the second player's: it must not sound like the cross.
  return explosion({0.6f, 0.95f, 1, 1}, {0.1f, 0.3f, 1, 1}, block, "cpu-explosion");
}

Template lineSparkle() {
  return [](Object& o) {
    o.setName("LineSparkle");
    o.setTag("sparkles");
    const EffectBudget& b = budgetOf(o);
    // The bright head that runs along the line, and the trail it leaves in the air behind it.
    Object& head = o.createChild("Head");
    head.transform().setLocalPosition(kFront);
    head.add<ParticleEmitter>(Emission{.rate = b.sparkleRate,
                                       .looping = true,
                                       .life = {0.12f, 0.2f},
                                       .startSize = 1.6f,
                                       .endSize = 0.6f,
                                       .startColor = {1, 1, 0.85f, 1},
                                       .endColor = {1, 0.8f, 0.3f, 0}});
    Object& trail = o.createChild("Trail");
    trail.transform().setLocalPosition(kFront);
    trail.add<ParticleEmitter>(Emission{.rate = b.trailRate,
                                        .looping = true,
                                        .life = {0.45f, 0.9f},
                                        .speed = {0.2f, 1.2f},
                                        .radius = 0.35f,
                                        .gravity = 0.8f,
                                        .startSize = 0.42f,
                                        .endSize = 0,
                                        .startColor = {1, 0.92f, 0.5f, 1},
                                        .endColor = {1, 0.5f, 0.15f, 0}});
  };
}

Template dustCloud() {
  return [](Object& o) {
    o.setName("FogImpact");
    const EffectBudget& b = budgetOf(o);
    o.add<ParticleEmitter>(Emission{.burst = b.dust,
                                    .life = {1.2f, 2.2f},
                                    .speed = {1, 3.5f},
                                    .spread = 80,
                                    .radius = 1.5f,
                                    .gravity = 0.3f,
                                    .drag = 1.2f,
                                    .startSize = 0.9f,
                                    .endSize = 2.8f,
                                    .startColor = {0.8f, 0.72f, 0.6f, 0.7f},
                                    .endColor = {0.85f, 0.8f, 0.72f, 0}},
                           false);
  };
}

Template impactSound() {
  return [](Object& o) {
    o.setName("ImpactAudio");
    o.add<AudioSource>(SoundSettings{.clip = "impact", .playOnEnable = false});
    o.add<Once>();
  };
}

}  // namespace bt::effects
