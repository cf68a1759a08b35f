#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/eases.h"
#include "engine/core/frame_system.h"
#include "engine/core/math.h"

namespace bt {

class Object;

enum class Axis { X = 0, Y = 1, Z = 2 };

// Moves one coordinate of an object's local position, its rotation about Z, its scale or its
// opacity from the
// value it has when the tween begins (after its delay) to a target, along an ease, in game time.
// Several tweens on one object may act on different coordinates at once; a tween dies with its
// object.
class Tweens : public FrameSystem {
 public:
  class Handle {
   public:
    Handle& after(float seconds);
    Handle& ease(Ease e);
    Handle& pingPong();

   private:
    friend class Tweens;
    Handle(Tweens& owner, std::uint64_t id) : owner_(owner), id_(id) {}
    Tweens& owner_;
    std::uint64_t id_;
  };

  Handle moveLocal(Object& o, Axis axis, float target, float seconds);
  Handle rotateZ(Object& o, float degrees, float seconds);
  Handle scale(Object& o, Vec3 target, float seconds);
  // The opacity of a UI element (its UiRect); an object without one is left alone.
  Handle fade(Object& o, float opacity, float seconds);

  void beforeUpdate(EngineAccess& engine) override;
  void advance(EngineAccess& engine) override;
  void objectDestroyed(Object& o) override;
  std::size_t active() const { return tweens_.size(); }
  bool animating(const Object& o) const;

 private:
  enum class Kind { Move, RotateZ, Scale, Fade };
  struct Tween {
    std::uint64_t id;
    Object* object;
    Kind kind;
    Axis axis;
    Vec3 target;
    Vec3 from{};
    float seconds;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool loop = false;
    bool begun = false;
    double created;
  };
  Handle add(Tween t);
  Tween* byId(std::uint64_t id);
  static Vec3 read(const Tween& t);
  static void write(const Tween& t, Vec3 value);
  // Applies the tween at `elapsed` seconds since it was created; true when it has finished.
  static bool apply(Tween& t, double elapsed);

  std::vector<Tween> tweens_;
  std::uint64_t nextId_ = 1;
  double now_ = 0;
};

}  // namespace bt
