#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// The slow motion of a placed mark: time drops to a crawl and climbs back in real time.
class TimeManager : public Behaviour {
 public:
  float slowdownFactor = 0.05f;
  float slowdownLength = 2.0f;  // real seconds from a standstill back to full speed

  void DoSlowmotion();
  void update() override;
  void onDestroy() override;
  std::span<const Operation> operations() const override;
};

}  // namespace bt
