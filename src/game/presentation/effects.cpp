#include "game/presentation/effects.h"

#include "engine/anim/particles.h"
#include "engine/core/components.h"
#include "game/presentation/DestroyAfter2S.h"
#include "game/presentation/Once.h"

namespace bt::effects {

namespace {

// The flash is gone long before the sparks; in slow motion it lingers for about a real second.
constexpr float kFlashSeconds = 0.08f;

void oneShotSound(Object& parent, std::string clip) {
  Object& sound = parent.createChild("Sound");
  sound.add<AudioSource>(SoundSettings{.clip = std::move(clip), .playOnEnable = false});
  sound.add<Once>();
}

Template explosion(Color hot, Color cool) {
  return [hot, cool](Object& o) {
    o.setName("Explosion");
    o.add<ParticleEmitter>(Emission{.burst = 70,
                                    .life = {0.35f, 0.9f},
                                    .speed = {3, 9},
                                    .gravity = 6,
                                    .drag = 1.5f,
                                    .startSize = 0.35f,
                                    .endSize = 0.05f,
                                    .startColor = hot,
                                    .endColor = {cool.r, cool.g, cool.b, 0}});
    Object& smoke = o.createChild("Smoke");
    smoke.add<ParticleEmitter>(Emission{.burst = 18,
                                        .life = {0.8f, 1.6f},
                                        .speed = {0.4f, 1.8f},
                                        .radius = 0.5f,
                                        .gravity = -0.8f,
                                        .drag = 1,
                                        .startSize = 0.5f,
                                        .endSize = 1.6f,
                                        .startColor = {0.35f, 0.33f, 0.32f, 0.8f},
                                        .endColor = {0.6f, 0.6f, 0.6f, 0}},
                               false);
    Object& flash = o.createChild("Flash");
    flash.transform().setLocalScale({1.6f, 1.6f, 1.6f});
    flash
        .add<Renderer>(MeshShape::Sphere,
                       Material{.color = hot, .emission = 1, .unlit = true, .transparent = true})
        .castShadows = false;
    flash.add<DestroyAfter2S>(kFlashSeconds);
    oneShotSound(o, "explosion");
  };
}

}  // namespace

Template crossExplosion() { return explosion({1, 0.85f, 0.3f, 1}, {0.9f, 0.15f, 0.05f, 1}); }
Template circleExplosion() { return explosion({0.6f, 0.95f, 1, 1}, {0.1f, 0.3f, 1, 1}); }

Template lineSparkle() {
  return [](Object& o) {
    o.setName("LineSparkle");
    o.setTag("sparkles");
    o.add<ParticleEmitter>(Emission{.rate = 90,
                                    .looping = true,
                                    .life = {0.5f, 0.9f},
                                    .speed = {0.3f, 1.2f},
                                    .radius = 0.4f,
                                    .gravity = -0.3f,
                                    .startSize = 0.3f,
                                    .endSize = 0,
                                    .startColor = {1, 0.9f, 0.45f, 1},
                                    .endColor = {1, 1, 1, 0}});
  };
}

Template dustCloud() {
  return [](Object& o) {
    o.setName("FogImpact");
    o.add<ParticleEmitter>(Emission{.burst = 40,
                                    .life = {1.2f, 2.2f},
                                    .speed = {1, 3.5f},
                                    .spread = 80,
                                    .radius = 1.5f,
                                    .gravity = 0.3f,
                                    .drag = 1.2f,
                                    .startSize = 0.8f,
                                    .endSize = 2.5f,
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
