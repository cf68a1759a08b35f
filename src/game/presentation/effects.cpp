#include "game/presentation/effects.h"

#include <string>
#include <string_view>

#include "engine/anim/particles.h"
#include "engine/core/audio_source.h"
#include "engine/core/color.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "game/presentation/Once.h"
#include "game/settings/quality_levels.h"

namespace bt::effects {

namespace {

// The flash and the glow run on the real clock: in slow motion they would hang in front of the
// new mark for seconds.
constexpr float kFlashSeconds = 0.06f;
constexpr FloatRange kGlowSeconds{0.12f, 0.18f};
// Seconds of flight a burst has behind it at its birth: enough to be open in its first frame,
// while the slow motion holds time nearly still.
constexpr float kOpenBurst = 0.14f;
// The block's pieces are born further out, flying off to the sides rather than at the player,
// so they frame the new mark instead of hiding it.
constexpr float kPiecesFlown = 0.4f;
// The effects stand this far in front of the cell, towards the camera: at the cell's own centre
// the mark and the blocks beside it would hide most of them.
constexpr float kInFrontOfTheBoard = -1.4f;
constexpr Vec3 kFront{0, 0, kInFrontOfTheBoard};
// The cloud starts behind the mark, so it billows out around it rather than over it.
constexpr Vec3 kBehind{0, 0, 0.8f};

// How each arena's blocks break: the pieces (their colour over the block's, how many for the
// budget's count, how long they are drawn, how fast they fall), the cloud they leave (colour,
// share of the budget, its pull: below 0 it rises), and the sparks' share.
struct BlastLook {
  Color pieceTint;  // multiplies the block's colour
  float pieceShare;
  float pieceStretch;
  float pieceGravity;
  Color cloud;
  float cloudShare;
  float cloudGravity;
  float sparkShare;
};

constexpr BlastLook kBlastLooks[] = {
    // Splinters: many long thin pieces of the wood and a cloud of sawdust.
    {{0.85f, 0.75f, 0.65f, 1}, 1.4f, 0.05f, 16, {0.62f, 0.5f, 0.36f, 0.6f}, 1.0f, -0.4f, 0.8f},
    // Bone dust: pale pieces and a thick chalky cloud.
    {{1.1f, 1.1f, 1.1f, 1}, 1.0f, 0, 12, {0.9f, 0.88f, 0.82f, 0.75f}, 1.6f, -0.7f, 0.4f},
    // Sand: a few clods and a heavy cloud that falls back.
    {{1, 0.95f, 0.85f, 1}, 0.7f, 0, 14, {0.88f, 0.7f, 0.45f, 0.8f}, 1.8f, 1.6f, 0.5f},
    // Snow: ice pieces and a white puff drifting down.
    {{1.1f, 1.15f, 1.2f, 1}, 0.8f, 0, 10, {0.96f, 0.98f, 1, 0.85f}, 1.8f, 0.8f, 0.4f},
    // Sparks: metal pieces, a thin blue haze and a shower of sparks.
    {{0.9f, 0.95f, 1.1f, 1}, 0.8f, 0.03f, 12, {0.45f, 0.6f, 1, 0.3f}, 0.5f, -0.2f, 2.2f},
};

const BlastLook& lookOf(Blast blast) { return kBlastLooks[static_cast<std::size_t>(blast)]; }

int share(int count, float of) { return static_cast<int>(static_cast<float>(count) * of + 0.5f); }

const EffectBudget& budgetOf(const Object& o) {
  return qualityLevel(o.engine().quality().level).budget;
}

Color faded(Color c) { return {c.r, c.g, c.b, 0}; }

void oneShotSound(Object& parent, std::string clip) {
  Object& sound = parent.createChild("Sound");
  sound.add<AudioSource>(SoundSettings{.clip = std::move(clip), .playOnEnable = false});
  sound.add<Once>();
}

// Sparks drawn as streaks, flying out towards the player and to the sides.
void sparks(Object& o, const EffectBudget& b, const BlastLook& look, Color hot, Color cool) {
  o.add<ParticleEmitter>(Emission{.burst = share(b.sparks, look.sparkShare),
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
// The heart lights up most of the screen for an instant, which a player who asked for reduced
// motion is spared; the glow stays with the mark.
void flash(Object& o, const EffectBudget& b, Color hot) {
  if (!o.engine().motion().reduced) {
    Object& flash = o.createChild("Flash");
    flash.add<ParticleEmitter>(Emission{.burst = 1,
                                        .life = {kFlashSeconds, kFlashSeconds},
                                        .offset = kFront,
                                        .startSize = 2.2f,
                                        .endSize = 3.4f,
                                        .startColor = {1, 1, 0.92f, 0.8f},
                                        .endColor = faded(hot),
                                        .realTime = true});
  }
  Object& glow = o.createChild("Glow");
  glow.add<ParticleEmitter>(Emission{.burst = b.glow,
                                     .life = kGlowSeconds,
                                     .radius = 0.3f,
                                     .offset = kFront,
                                     .startSize = 3,
                                     .endSize = 6,
                                     .startColor = {hot.r, hot.g, hot.b, 0.3f},
                                     .endColor = faded(hot),
                                     .realTime = true});
}

// Pieces of the block that the mark replaced, tumbling out and falling.
void debris(Object& o, const EffectBudget& b, const BlastLook& look, Color block) {
  block = {block.r * look.pieceTint.r, block.g * look.pieceTint.g, block.b * look.pieceTint.b, 1};
  Object& debris = o.createChild("Debris");
  debris.add<ParticleEmitter>(
      Emission{.burst = share(b.debris, look.pieceShare),
               .life = {0.45f, 0.8f},
               .speed = {4, 9},
               .direction = {0, 0.5f, -0.5f},
               .spread = 85,
               .radius = 0.5f,
               .offset = kFront,
               .gravity = look.pieceGravity,
               .drag = 0.4f,
               .head = kPiecesFlown,
               .stretch = look.pieceStretch,
               .look = ParticleLook::Chunk,
               .startSize = 0.5f,
               .endSize = 0.25f,
               .startColor = {block.r * 0.8f, block.g * 0.8f, block.b * 0.8f, 1},
               .endColor = {block.r * 0.7f, block.g * 0.7f, block.b * 0.7f, 0}},
      false);
}

void cloud(Object& o, const EffectBudget& b, const BlastLook& look) {
  const Color c = look.cloud;
  Object& smoke = o.createChild("Smoke");
  smoke.add<ParticleEmitter>(Emission{.burst = share(b.smoke, look.cloudShare),
                                      .life = {0.9f, 1.7f},
                                      .speed = {1.2f, 3.2f},
                                      .radius = 1.2f,
                                      .offset = kBehind,
                                      .gravity = look.cloudGravity,
                                      .drag = 1,
                                      .head = 0.1f,
                                      .startSize = 0.9f,
                                      .endSize = 2.8f,
                                      .startColor = c,
                                      .endColor = {c.r * 1.05f, c.g * 1.05f, c.b * 1.05f, 0}},
                             false);
}

Template explosion(Color hot, Color cool, Color block, Blast blast, std::string_view clip) {
  return [hot, cool, block, blast, clip](Object& o) {
    o.setName("Explosion");
    const EffectBudget& b = budgetOf(o);
    const BlastLook& look = lookOf(blast);
    sparks(o, b, look, hot, cool);
    cloud(o, b, look);
    debris(o, b, look, block);
    flash(o, b, hot);
    oneShotSound(o, std::string(clip));
  };
}

}  // namespace

Template crossExplosion(Color block, Blast blast) {
  return explosion({1, 0.85f, 0.3f, 1}, {0.9f, 0.15f, 0.05f, 1}, block, blast, "explosion");
}
Template circleExplosion(Color block, Blast blast) {
  // The circle is the computer's mark, or the second player's: it must not sound like the cross.
  return explosion({0.6f, 0.95f, 1, 1}, {0.1f, 0.3f, 1, 1}, block, blast, "cpu-explosion");
}

Template lineGlow(Color color) {
  return [color](Object& o) {
    o.setName("LineGlow");
    const EffectBudget& b = budgetOf(o);
    // A few soft spots at a time, side by side along the line and in the marks' own plane, so
    // the marks stand in front of the bar: together a glowing bar through them.
    o.add<ParticleEmitter>(Emission{.rate = b.sparkleRate * 0.3f,
                                    .looping = true,
                                    .life = {0.5f, 0.7f},
                                    .radius = 0.15f,
                                    .startSize = 2.4f,
                                    .endSize = 2.8f,
                                    .startColor = {color.r, color.g, color.b, 0.16f},
                                    .endColor = faded(color),
                                    .realTime = true});
  };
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
