#pragma once
#include <array>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace bt {

class Object;

// Scenery that spins about one of its own axes by a fixed amount each frame or each fixed step.
enum class Spin { Light, MoonLight, Object, Penguin, Propeller };

struct SpinRow {
  std::string_view className;
  bool perFixedStep;  // else per frame
  Vec3 perUnitSpeed;  // degrees about the own X, Y, Z axes for a speed of 1
  float defaultSpeed;
};

inline constexpr std::array<SpinRow, 5> kSpins{{
    {"RotatingLight", false, {0, -1, 0}, 0.1f},
    {"RotatingMoonLight", true, {0, 0.01f, 0}, 1},
    {"RotatingObject", false, {0, 0.01f, 0}, 1},  // (speed / 100000) × 1000
    {"RotatingPenguin", true, {0, 0.01f, 0}, 1},
    {"RotatingPropeller", true, {0, 0, 0.1f}, 1},
}};

// One class for the five spinners; the kind picks its row of the table above.
class Rotating : public Behaviour {
 public:
  Rotating(Spin kind, Object* target)
      : target(target), speed(row(kind).defaultSpeed), kind_(kind) {}

  Handle<Object> target;  // lightRotating, moon, clouds, penguin or propeller
  float speed;

  void update() override;
  void fixedUpdate() override;

 private:
  static const SpinRow& row(Spin k) { return kSpins[static_cast<std::size_t>(k)]; }
  void turn();
  Spin kind_;
};

}  // namespace bt
