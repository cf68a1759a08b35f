#include "engine/anim/particles.h"

#include "engine/core/engine.h"
#include "support/anim_fixture.h"

namespace bt {
namespace {

using ParticlesTest = test::AnimTest;

Template burst(float life, float childLife = 0) {
  return [life, childLife](Object& o) {
    o.setName("Effect");
    o.add<ParticleEmitter>(Emission{.burst = 12, .life = {life, life}, .speed = {1, 2}});
    if (childLife > 0)
      o.createChild("Trail").add<ParticleEmitter>(
          Emission{.burst = 3, .life = {childLife, childLife}});
  };
}

TEST_F(ParticlesTest, ABurstEndsAndDestroysItsObjectByItself) {
  engine.spawn(burst(0.5f), {1, 2, 3});
  run(1);
  ASSERT_NE(engine.find("Effect"), nullptr);
  EXPECT_EQ(engine.find("Effect")->get<ParticleEmitter>()->particles.size(), 12u);
  run(17);
  EXPECT_EQ(engine.find("Effect"), nullptr);
  EXPECT_EQ(engine.particles().alive(), 0u);
}

TEST_F(ParticlesTest, AnEffectLastsAsLongAsItsLongestEmitter) {
  engine.spawn(burst(0.25f, 1.0f), {});
  run(16);
  ASSERT_NE(engine.find("Effect"), nullptr) << "gone with its first emitter";
  EXPECT_NE(engine.find("Effect/Trail"), nullptr);
  run(20);
  EXPECT_EQ(engine.find("Effect"), nullptr);
}

TEST_F(ParticlesTest, ALoopingEffectRunsUntilItsSceneEnds) {
  engine.spawn(
      [](Object& o) {
        o.setName("Glitter");
        o.add<ParticleEmitter>(Emission{.rate = 32, .looping = true, .life = {0.25f, 0.25f}});
      },
      {});
  run(320);
  Object* glitter = engine.find("Glitter");
  ASSERT_NE(glitter, nullptr);
  EXPECT_FALSE(glitter->get<ParticleEmitter>()->particles.empty());
  engine.loadScene("Two");
  run(1);
  EXPECT_EQ(engine.particles().alive(), 0u);
}

TEST_F(ParticlesTest, RateEmitsOverItsDurationThenStops) {
  Object& o = object();
  auto& e = o.add<ParticleEmitter>(Emission{.rate = 16, .duration = 1, .life = {5, 5}});
  run(64);
  EXPECT_EQ(e.particles.size(), 16u);
}

// Particles start at the emitter's place in the world, then live in the world: moving the
// emitter afterwards leaves them where they were, and gravity pulls them down.
TEST_F(ParticlesTest, ParticlesStartInWorldSpaceAndFallUnderGravity) {
  Object& parent = object("Parent");
  parent.transform().setLocalPosition({10, 0, 0});
  Object& child = parent.createChild("Emitter");
  child.transform().setLocalPosition({0, 5, 0});
  auto& e = child.add<ParticleEmitter>(Emission{.burst = 1, .life = {5, 5}, .gravity = 10});
  run(1);
  ASSERT_EQ(e.particles.size(), 1u);
  EXPECT_NEAR(e.particles[0].position.x, 10, 1e-5f);
  parent.transform().setLocalPosition({-50, 0, 0});
  run(32);
  EXPECT_NEAR(e.particles[0].position.x, 10, 1e-5f);
  // 33 steps of 1/32 s, each speeding up first and then moving: y = y0 - g·dt²·n(n+1)/2.
  EXPECT_NEAR(e.particles[0].position.y, 5 - 10.0f / (32 * 32) * 33 * 34 / 2, 1e-3f);
}

TEST_F(ParticlesTest, SizeAndColourFollowTheParticlesLife) {
  Object& o = object();
  auto& e = o.add<ParticleEmitter>(Emission{.burst = 1,
                                            .life = {1, 1},
                                            .startSize = 2,
                                            .endSize = 0,
                                            .startColor = {1, 0, 0, 1},
                                            .endColor = {0, 0, 1, 0}});
  run(16);  // the burst comes in the first frame and ages with it: half its life
  ASSERT_EQ(e.particles.size(), 1u);
  EXPECT_FLOAT_EQ(e.particles[0].size, 1);
  EXPECT_FLOAT_EQ(e.particles[0].color.r, 0.5f);
  EXPECT_FLOAT_EQ(e.particles[0].color.a, 0.5f);
}

// A seed throws the same burst whichever compiler and standard library built the game, so the
// browser shows the explosion the desktop shows: the order of an expression's operands is the
// compiler's choice, so no expression may hold two draws.
TEST_F(ParticlesTest, ASeedThrowsTheSameBurstOnEveryCompiler) {
  auto& e = object().add<ParticleEmitter>(
      Emission{.burst = 1, .life = {5, 5}, .speed = {1, 2}, .radius = 1});
  run(1);
  ASSERT_EQ(e.particles.size(), 1u);
  const Particle& p = e.particles[0];
  EXPECT_NEAR(p.position.x, -0.026581f, 1e-4f);
  EXPECT_NEAR(p.position.y, 0.058565f, 1e-4f);
  EXPECT_NEAR(p.position.z, 0.243171f, 1e-4f);
}

// Unseen (no presenter, as on the headless runner) particles are born and die on the same frames
// as seen ones, so an effect with random lives and a rate ends on the same frame either way. Each
// particle's life must come from the same draw: an unseen birth passes over as many draws as a
// seen one takes, with the speed fixed or random, and so does a looping effect's.
TEST(UnseenParticlesTest, LiveAndDieOnTheFramesSeenOnesDo) {
  struct Run : test::AnimTest {
    using AnimTest::engine;
    using AnimTest::run;
    using AnimTest::runner;
    void TestBody() override {}
  };
  const Emission cases[] = {
      {.burst = 5, .rate = 40, .duration = 0.5f, .life = {0.1f, 0.9f}, .speed = {1, 3}},
      {.burst = 3,
       .rate = 25,
       .duration = 0.4f,
       .life = {0.2f, 0.7f},
       .speed = {2, 2},
       .spread = 30,
       .radius = 0.5f},
  };
  for (const Emission& emission : cases) {
    SCOPED_TRACE(emission.speed.max);
    Run seen, unseen;
    unseen.runner().setPresenter(nullptr);
    const Template effect = [emission](Object& o) {
      o.setName("Effect");
      o.add<ParticleEmitter>(emission);
    };
    // A looping effect keeps nothing unseen, but takes its draws first in every frame.
    const Template glitter = [](Object& o) {
      o.add<ParticleEmitter>(Emission{.rate = 50, .looping = true, .life = {0.1f, 0.3f}});
    };
    for (Run* r : {&seen, &unseen}) {
      r->engine.spawn(glitter, {});
      r->engine.spawn(effect, {});
    }
    bool ended = false;
    for (int frame = 0; frame < 60 && !ended; ++frame) {
      seen.run(1);
      unseen.run(1);
      const Object* a = seen.engine.find("Effect");
      const Object* b = unseen.engine.find("Effect");
      ASSERT_EQ(a == nullptr, b == nullptr) << "frame " << frame;
      ended = a == nullptr;
      if (ended) break;
      const auto* shown = a->get<ParticleEmitter>();
      const auto* hidden = b->get<ParticleEmitter>();
      ASSERT_EQ(shown->count(), shown->particles.size());
      ASSERT_EQ(shown->count(), hidden->count()) << "frame " << frame;
      EXPECT_TRUE(hidden->particles.empty()) << "nothing to draw, nothing drawable kept";
    }
    EXPECT_TRUE(ended) << "the effect never ended";
  }
}

}  // namespace
}  // namespace bt
