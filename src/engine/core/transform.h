#pragma once
#include "engine/core/math.h"

namespace bt {

class Object;

// Local placement of an object relative to its parent. The world matrix is derived on demand:
// the game only asks for it when it casts a ray or draws, never in the logic hot path.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return position_; }
  void setLocalPosition(Vec3 p) { position_ = p; }
  void setLocalAxis(int axis, float value) { position_[axis] = value; }

  // Euler angles in degrees (see Quat::euler). Kept as angles so a tween can turn about Z.
  Vec3 localEuler() const { return euler_; }
  void setLocalEuler(Vec3 degrees) { euler_ = degrees; }
  Quat localRotation() const { return Quat::euler(euler_); }

  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }

  Mat4 localMatrix() const { return Mat4::trs(position_, localRotation(), scale_); }
  Mat4 worldMatrix() const;
  Vec3 worldPosition() const { return worldMatrix().translation(); }
  // Places the object so that its world position is p, whatever its parents are.
  void setWorldPosition(Vec3 p);

 private:
  Object& owner_;
  Vec3 position_{};
  Vec3 euler_{};
  Vec3 scale_{1, 1, 1};
};

}  // namespace bt
