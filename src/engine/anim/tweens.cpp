/*
 * Interpolates an object's position, Z turn, scale or opacity from a start value to a target. The
 * starting methods queue a Tween through add() and return a Handle for adjusting its delay, ease
 * and looping. beforeUpdate() refreshes the clock that stamps new tweens; advance() then applies
 * each one and drops those that finished.
 */
#include "engine/anim/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"

namespace bt {

Tweens::Handle& Tweens::Handle::after(float seconds) {
  // Looked up by id at each call, since tweens_ may move its elements as it grows; once the tween
  // is gone the call does nothing.
  if (Tween* t = owner_.byId(id_)) t->delay = std::max(0.0f, seconds);
  return *this;
}

Tweens::Handle& Tweens::Handle::ease(Ease e) {
  if (Tween* t = owner_.byId(id_)) t->ease = e;
  return *this;
}

Tweens::Handle& Tweens::Handle::pingPong() {
  if (Tween* t = owner_.byId(id_)) t->loop = true;
  return *this;
}

Tweens::Tween* Tweens::byId(std::uint64_t id) {
  for (Tween& t : tweens_)
    if (t.id == id) return &t;
  return nullptr;
}

Tweens::Handle Tweens::add(Tween t) {
  t.id = nextId_++;
  t.created = now_;
  tweens_.push_back(t);
  return Handle(*this, t.id);
}

Tweens::Handle Tweens::moveLocal(Object& o, Axis axis, float target, float seconds) {
  Vec3 v;
  // Just this component matters: write() sets the one axis, so moves along different axes can run
  // on the same object at once.
  v[static_cast<int>(axis)] = target;
  return add({0, &o, Kind::Move, axis, v, {}, seconds, 0, Ease::Linear, false, false, 0});
}

// Interpolates the angle as a plain number, so going from 350 to 10 turns back through 180 rather
// than taking the short way.
Tweens::Handle Tweens::rotateZ(Object& o, float degrees, float seconds) {
  return add({0,
              &o,
              Kind::RotateZ,
              Axis::Z,
              {0, 0, degrees},
              {},
              seconds,
              0,
              Ease::Linear,
              false,
              false,
              0});
}

Tweens::Handle Tweens::scale(Object& o, Vec3 target, float seconds) {
  return add({0, &o, Kind::Scale, Axis::X, target, {}, seconds, 0, Ease::Linear, false, false, 0});
}

Tweens::Handle Tweens::fade(Object& o, float opacity, float seconds) {
  return add(
      {0, &o, Kind::Fade, Axis::X, {opacity, 0, 0}, {}, seconds, 0, Ease::Linear, false, false, 0});
}

Vec3 Tweens::read(const Tween& t) {
  const Transform& tr = t.object->transform();
  switch (t.kind) {
    case Kind::Fade: {
      const auto* rect = t.object->get<UiRect>();
      // Without a UiRect the opacity reads as 1 and write() changes nothing, yet the tween still
      // runs its time.
      return {rect ? rect->opacity : 1, 0, 0};
    }
    case Kind::Move:
      return tr.localPosition();
    case Kind::RotateZ:
      return tr.localEuler();
    case Kind::Scale:
      break;
  }
  return tr.localScale();
}

void Tweens::write(const Tween& t, Vec3 value) {
  Transform& tr = t.object->transform();
  const int a = static_cast<int>(t.axis);
  switch (t.kind) {
    case Kind::Move:
      tr.setLocalAxis(a, value[a]);
      return;
    case Kind::RotateZ: {
      // Reads the current angles again so that changes made to x and y meanwhile are kept.
      Vec3 e = tr.localEuler();
      e.z = value.z;
      tr.setLocalEuler(e);
      return;
    }
    case Kind::Scale:
      tr.setLocalScale(value);
      return;
    case Kind::Fade:
      if (auto* rect = t.object->get<UiRect>()) rect->opacity = value.x;
      return;
  }
}

bool Tweens::apply(Tween& t, double elapsed) {
  const double sinceBegin = elapsed - t.delay;
  // The small tolerance lets rounding in the clock not cost a tween an extra frame of delay.
  if (sinceBegin < -1e-6) return false;
  if (!t.begun) {
    t.begun = true;
    // The start value is taken when the delay has run out, so whatever moved the object during the
    // wait is the starting point.
    t.from = read(t);
  }
  // A tween of zero seconds jumps to its target and finishes on its first application, even when
  // set to loop.
  double phase = t.seconds > 0 ? sinceBegin / t.seconds : 1.0;
  bool finished = false;
  if (t.loop && t.seconds > 0) {
    // Odd cycles run backwards: with seconds = 2, 3.5 seconds in gives phase 1.75, cycle 1,
    // remainder 0.75, and so 0.25 on the way back.
    const double cycle = std::floor(phase);
    phase -= cycle;
    if (static_cast<long long>(cycle) % 2 == 1) phase = 1 - phase;
  } else if (phase >= 1 - 1e-6) {
    // Snapping to exactly 1 makes the last write land on the target.
    phase = 1;
    finished = true;
  }
  const float k = applyEase(t.ease, static_cast<float>(std::clamp(phase, 0.0, 1.0)));
  write(t, t.from + (t.target - t.from) * k);
  return finished;
}

// Tweens created during this frame count their time from this frame.
void Tweens::beforeUpdate(EngineAccess& engine) { now_ = engine.time().now(); }

void Tweens::advance(EngineAccess& engine) {
  now_ = engine.time().now();
  // Tweens started by what runs during this pass begin at the next one.
  const std::size_t n = tweens_.size();
  // Finished tweens are noted by id and erased after the loop, as erasing inside it would shift
  // the indices still to be visited.
  std::vector<std::uint64_t> done;
  // The second bound guards against the list shrinking during the pass. Tweens run in the order
  // they were added, so of two driving the same property the later one wins.
  for (std::size_t k = 0; k < n && k < tweens_.size(); ++k)
    if (apply(tweens_[k], now_ - tweens_[k].created)) done.push_back(tweens_[k].id);
  if (!done.empty())
    std::erase_if(tweens_, [&](const Tween& t) {
      return std::find(done.begin(), done.end(), t.id) != done.end();
    });
}

// Tweens hold plain pointers to their objects, so they must go before the next pass would follow
// one.
void Tweens::objectDestroyed(Object& o) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.object == &o; });
}

// Also true while a tween is still waiting out its delay.
bool Tweens::animating(const Object& o) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.object == &o; });
}

}  // namespace bt
