#include "game/presentation/TimeManager.h"

#include <algorithm>

#include "engine/core/engine_access.h"

namespace bt {

std::span<const Operation> TimeManager::operations() const {
  static constexpr Operation kOps[] = {op<&TimeManager::DoSlowmotion>("DoSlowmotion")};
  return kOps;
}

void TimeManager::DoSlowmotion() {
  Time& t = engine().time();
  t.setTimeScale(slowdownFactor);
  t.setFixedDeltaTime(t.timeScale() * Time::kDefaultFixedStep);
}

void TimeManager::update() {
  Time& t = engine().time();
  const float scale =
      std::clamp(t.timeScale() + t.unscaledDeltaTime() / slowdownLength, 0.0f, 1.0f);
  t.setTimeScale(scale);
  // The physics step follows the clock back to normal; left at the slow value, every per-step
  // behaviour would run twenty times too often for the rest of the run.
  t.setFixedDeltaTime(std::max(scale, slowdownFactor) * Time::kDefaultFixedStep);
}

}  // namespace bt

namespace bt {

// Slow motion belongs to the arena: leaving it in the middle of one (the back button) must not
// carry a crawling clock into the menus, which have nothing to bring it back.
void TimeManager::onDestroy() {
  Time& t = engine().time();
  t.setTimeScale(1);
  t.setFixedDeltaTime(Time::kDefaultFixedStep);
}

}  // namespace bt
