#pragma once
#include <algorithm>
#include <cstdint>

namespace bt {

// Game time runs at the time scale; real time is the wall clock of the platform (or the
// simulated clock of the headless runner), clamped so a stall does not become a jump.
class Time {
 public:
  static constexpr float kDefaultFixedStep = 0.02f;
  static constexpr float kMaxRealFrame = 0.1f;

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = std::max(0.0f, s); }
  // Seconds of game time of this frame; inside a fixed step, the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedStep_ : delta_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  float fixedDeltaTime() const { return fixedStep_; }
  void setFixedDeltaTime(float s) { fixedStep_ = std::max(1e-4f, s); }
  double now() const { return now_; }
  double realNow() const { return realNow_; }
  std::uint64_t frameCount() const { return frame_; }

  void beginFrame(double realSeconds) {
    unscaledDelta_ = std::clamp(static_cast<float>(realSeconds), 0.0f, kMaxRealFrame);
    delta_ = unscaledDelta_ * timeScale_;
    now_ += delta_;
    realNow_ += unscaledDelta_;
    ++frame_;
  }
  void setInFixedStep(bool on) { inFixedStep_ = on; }

 private:
  float timeScale_ = 1;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float fixedStep_ = kDefaultFixedStep;
  double now_ = 0;
  double realNow_ = 0;
  std::uint64_t frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace bt
