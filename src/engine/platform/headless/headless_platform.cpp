#include "engine/platform/headless/headless_platform.h"

#include "engine/core/engine.h"

namespace bt {

// The scripted pointer is a mouse, so each of its presses is also a touch, as on a phone.
bool HeadlessPlatform::pollEvents(Engine& engine) {
  for (const Event& e : queued_) pointer_.mouse(e.phase, e.pixel, engine.input());
  queued_.clear();
  for (const KeyPress& k : keys_) engine.input().pressKey(k.key, k.shift);
  keys_.clear();
  return !engine.quitRequested();
}

}  // namespace bt
