#pragma once
#include "engine/core/behaviour.h"

namespace bt {

class Object;

// A train running along its own Z axis; past world X 280 the object carrying this behaviour goes.
class MovimentoTreno : public Behaviour {
 public:
  static constexpr float kGoneAtX = 280;
  explicit MovimentoTreno(Object* train) : treno(train) {}
  Handle<Object> treno;
  float speed = 20;  // units per second

  void update() override;
};

}  // namespace bt
