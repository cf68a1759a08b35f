/*
 * Turns mouse and finger events into touches and a single pointer in the engine's input. Every
 * finger gets its own touch, but only the primary one also drives the pointer. A held mouse button
 * acts as a touch under a reserved id, so both devices share the same touch code.
 */
#include "engine/platform/pointer_tracker.h"

#include <algorithm>

namespace bt {

void PointerTracker::touch(int id, PointerPhase phase, Vec2 pixel, Input& input) {
  auto& touches = input.touchList();
  auto it =
      std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; });
  if (phase == PointerPhase::Down) {
    if (it == touches.end())
      touches.push_back({id, pixel, {}, TouchPhase::Began});
    else
      *it = {id, pixel, {}, TouchPhase::Began};
    return;
  }
  if (it == touches.end()) return;
  // Deltas add up, so two moves of 3 and 4 pixels on one touch record 7.
  it->delta = it->delta + (pixel - it->position);
  it->position = pixel;
  // A touch that has just begun stays Began when it moves, so its start is not hidden; a release
  // overrides even that.
  if (phase == PointerPhase::Up)
    it->phase = TouchPhase::Ended;
  else if (it->phase != TouchPhase::Began)
    it->phase = TouchPhase::Moved;
}

void PointerTracker::mouse(PointerPhase phase, Vec2 pixel, Input& input) {
  switch (phase) {
    case PointerPhase::Down:
      mouseHeld_ = true;
      input.pointerPress(pixel);
      break;
    case PointerPhase::Move:
      // While a primary finger is down, mouse moves do not pull the pointer away from it.
      if (!primaryFinger_) input.pointerMove(pixel);
      if (!mouseHeld_) return;
      break;
    case PointerPhase::Up:
      if (!mouseHeld_) return;
      mouseHeld_ = false;
      input.pointerRelease(pixel);
      break;
  }
  touch(kMouseTouchId, phase, pixel, input);
}

int PointerTracker::idOf(std::int64_t finger, bool create) {
  for (const Finger& f : fingers_)
    if (f.finger == finger) return f.id;
  // A move or release of a finger that never went down here gets -1, and the caller ignores it.
  if (!create) return -1;
  // The smallest id not in use, so ids stay small however many touches a session sees.
  int id = kMouseTouchId + 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; }))
    ++id;
  fingers_.push_back({finger, id});
  return id;
}

void PointerTracker::finger(std::int64_t finger, PointerPhase phase, Vec2 pixel, Input& input) {
  const int id = idOf(finger, phase == PointerPhase::Down);
  if (id < 0) return;
  touch(id, phase, pixel, input);
  // A finger becomes primary only when no other finger is and the mouse is not held; later fingers
  // are not promoted when it lifts.
  if (phase == PointerPhase::Down && !primaryFinger_ && !mouseHeld_) primaryFinger_ = finger;
  if (primaryFinger_ == finger) {
    if (phase == PointerPhase::Down) input.pointerPress(pixel);
    if (phase == PointerPhase::Move) input.pointerMove(pixel);
    if (phase == PointerPhase::Up) {
      input.pointerRelease(pixel);
      primaryFinger_.reset();
    }
  }
  // The id is freed last, after the touch has been marked Ended under it.
  if (phase == PointerPhase::Up)
    std::erase_if(fingers_, [&](const Finger& f) { return f.finger == finger; });
}

}  // namespace bt
