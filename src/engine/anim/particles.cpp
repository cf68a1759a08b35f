#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

namespace {

Color mix(Color a, Color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
          a.a + (b.a - a.a) * k};
}

// A unit vector inside the cone of half-angle `spread` degrees around `axis`.
Vec3 coneDirection(Vec3 axis, float spread, Random& random) {
  const float cosMax = std::cos(std::clamp(spread, 0.0f, 180.0f) * kDegToRad);
  const float c = random.range(std::min(cosMax, 1.0f), 1.0f);
  const float s = std::sqrt(std::max(0.0f, 1 - c * c));
  const float phi = random.range(0.0f, 360.0f) * kDegToRad;
  const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 u = normalize(cross(axis, helper));
  const Vec3 v = cross(axis, u);
  return axis * c + u * (s * std::cos(phi)) + v * (s * std::sin(phi));
}

float pick(FloatRange r, Random& random) {
  return r.max > r.min ? random.range(r.min, r.max) : r.min;
}

}  // namespace

bool ParticleEmitter::finished() const {
  if (emission.looping) return false;
  return burstDone_ && age_ >= emission.duration && particles.empty() && broods_.empty();
}

std::size_t ParticleEmitter::count() const {
  std::size_t n = particles.size();
  for (const Brood& b : broods_) n += b.lives.size();
  return n;
}

void ParticleEmitter::onEnable() { engine().particles().track(*this); }
void ParticleEmitter::onDisable() { engine().particles().untrack(*this); }

void ParticleEmitter::emit(int births, Random& random, bool seen) {
  if (births <= 0) return;
  if (!seen && emission.looping) {
    // A looping effect ends only with its scene, so the lives of its unseen particles decide
    // nothing: they are not kept, only their draws are taken.
    for (int k = 0; k < births; ++k) unseenLife(random);
    return;
  }
  if (!seen) {
    Brood& brood = broods_.emplace_back();
    brood.lives.reserve(static_cast<std::size_t>(births));
    for (int k = 0; k < births; ++k) brood.lives.push_back(unseenLife(random));
    std::sort(brood.lives.begin(), brood.lives.end(), std::greater<>());
    return;
  }
  const Mat4 world = object().transform().worldMatrix();
  const Vec3 origin = world.translation() + world.transformVector(emission.offset);
  const Vec3 axis = normalize(world.transformVector(emission.direction));
  for (int k = 0; k < births; ++k) {
    Particle p;
    const Vec3 dir = coneDirection(axis, emission.spread, random);
    const float reach = random.range(0.0f, emission.radius);
    p.position = origin + coneDirection(axis, 180, random) * reach;
    p.velocity = dir * pick(emission.speed, random);
    p.life = std::max(1e-3f, pick(emission.life, random));
    p.position = p.position + p.velocity * emission.head;
    p.spin = random.range(0.0f, 6.2831853f);
    p.size = emission.startSize;
    p.color = emission.startColor;
    particles.push_back(p);
  }
}

float ParticleEmitter::unseenLife(Random& random) const {
  // The seen birth's draws before the life: two for the direction, two for the way to the start
  // and one for the distance, one for the speed when it varies; after it one for the spin.
  random.skip(emission.speed.max > emission.speed.min ? 6 : 5);
  const float life = std::max(1e-3f, pick(emission.life, random));
  random.skip(1);
  return life;
}

// The same sums and the same test as a seen particle's, once for a whole brood.
void ParticleEmitter::ageUnseen(float dt) {
  for (Brood& b : broods_) {
    b.age += dt;
    while (!b.lives.empty() && b.age >= b.lives.back()) b.lives.pop_back();
  }
  std::erase_if(broods_, [](const Brood& b) { return b.lives.empty(); });
}

void ParticleEmitter::simulate(float dt, Random& random, bool seen) {
  if (!burstDone_) {
    burstDone_ = true;
    emit(emission.burst, random, seen);
  }
  const bool emitting = emission.looping || age_ < emission.duration;
  age_ += dt;
  if (emitting && emission.rate > 0) {
    owed_ += emission.rate * dt;
    const int whole = static_cast<int>(owed_);
    owed_ -= static_cast<float>(whole);
    emit(whole, random, seen);
  }
  ageUnseen(dt);
  if (!seen) {
    // What was seen before the drawing stopped only ages from here on.
    for (Particle& p : particles) p.age += dt;
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    return;
  }
  const float keep = std::max(0.0f, 1 - emission.drag * dt);
  for (Particle& p : particles) {
    p.age += dt;
    p.velocity.y -= emission.gravity * dt;
    p.velocity = p.velocity * keep;
    p.position = p.position + p.velocity * dt;
    const float k = std::min(1.0f, p.age / p.life);
    p.size = emission.startSize + (emission.endSize - emission.startSize) * k;
    p.color = mix(emission.startColor, emission.endColor, k);
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
}

void Particles::track(ParticleEmitter& e) {
  if (std::find(emitters_.begin(), emitters_.end(), &e) == emitters_.end()) emitters_.push_back(&e);
}

void Particles::untrack(ParticleEmitter& e) { std::erase(emitters_, &e); }

bool Particles::effectDone(const Object& root) {
  for (const auto& c : root.components())
    if (auto* e = c->as<ParticleEmitter>(); e && !e->finished()) return false;
  for (const auto& child : root.children())
    if (!effectDone(*child)) return false;
  return true;
}

void Particles::advance(EngineAccess& engine) {
  if (emitters_.empty()) return;
  const float dt = engine.time().deltaTime();
  const float realDt = engine.time().unscaledDeltaTime();
  // A copy, so that an emitter ending or starting during the pass waits for the next one.
  live_.assign(emitters_.begin(), emitters_.end());
  for (ParticleEmitter* e : live_) e->simulate(e->emission.realTime ? realDt : dt, random_, seen_);
  for (ParticleEmitter* e : live_) {
    // Cheapest first: most emitters are still going, and asking that needs no walk.
    if (!e->finished()) continue;
    Object& o = e->object();
    const Object* parent = o.parent();
    const bool outermost = !parent || !parent->get<ParticleEmitter>();
    if (outermost && !o.destroyed() && effectDone(o)) engine.destroy(o);
  }
}

}  // namespace bt
