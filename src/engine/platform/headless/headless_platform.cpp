#include "engine/platform/headless/headless_platform.h"

#include "engine/core/engine.h"

namespace bt {

namespace {
constexpr int kPointerTouchId = 0;
}  // namespace

// The virtual finger: each pointer event is also a touch, as on a phone.
bool HeadlessPlatform::pollEvents(Engine& engine) {
  Input& in = engine.input();
  for (const Event& e : queued_) {
    auto& touches = in.touchList();
    switch (e.phase) {
      case PointerPhase::Down:
        in.pointerPress(e.pixel);
        touches.push_back({kPointerTouchId, e.pixel, {}, TouchPhase::Began});
        break;
      case PointerPhase::Move:
        in.pointerMove(e.pixel);
        for (Touch& t : touches)
          if (t.id == kPointerTouchId) {
            t.delta = t.delta + (e.pixel - t.position);
            t.position = e.pixel;
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
          }
        break;
      case PointerPhase::Up:
        in.pointerRelease(e.pixel);
        for (Touch& t : touches)
          if (t.id == kPointerTouchId) {
            t.position = e.pixel;
            t.phase = TouchPhase::Ended;
          }
        break;
    }
    last_ = e.pixel;
  }
  queued_.clear();
  return !engine.quitRequested();
}

}  // namespace bt
