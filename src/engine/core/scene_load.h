#pragma once

namespace bt {

// A scene being opened in the background. Its progress runs from 0 towards 0.9 while it gets
// ready; then the engine switches to it at the end of a frame and it is done. A scene change
// asked for in the meantime cancels it.
class SceneLoad {
 public:
  // Real seconds a background load takes to get ready, so a loading screen has time to show.
  static constexpr double kReadySeconds = 0.5;
  static constexpr float kReadyProgress = 0.9f;

  int index() const { return index_; }
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool cancelled() const { return cancelled_; }

 private:
  friend class Engine;
  int index_ = -1;
  double started_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
};

}  // namespace bt
