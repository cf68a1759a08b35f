/*
 * Builds and tears down the state a run's behaviours share, and answers the calls that need the
 * presenter or the diagnostic stream.
 */
#include "engine/core/engine_access.h"

#include <ostream>

#include "engine/anim/camera_shake.h"
#include "engine/anim/particles.h"
#include "engine/anim/tweens.h"
#include "engine/core/presenter.h"
#include "engine/physics/body.h"
#include "engine/prefs/preferences.h"
#include "engine/services/ads.h"
#include "engine/services/audio.h"
#include "engine/services/haptics.h"
#include "engine/services/web.h"
#include "engine/ui/focus_ring.h"

namespace bt {

// The services and the presenter start null, so audio(), ads() and web() must not be dereferenced
// until one is set.
EngineAccess::EngineAccess(std::ostream* logStream, std::ostream* diagnostics, std::uint64_t seed)
    : log_(logStream),
      random_(seed),
      prefs_(std::make_unique<Preferences>()),
      diagnostics_(diagnostics),
      focus_(std::make_unique<FocusRing>()),
      tweens_(std::make_unique<Tweens>()),
      shake_(std::make_unique<CameraShake>()),
      particles_(std::make_unique<Particles>()),
      bodies_(std::make_unique<Bodies>()) {}

// Defined here because unique_ptr can delete only complete types, and the header just
// forward-declares them.
EngineAccess::~EngineAccess() = default;

bool EngineAccess::holdsPicture(std::string_view name) const {
  return presenter_ && presenter_->holdsPicture(name);
}

// A null stream drops the message; endl flushes each line at once.
void EngineAccess::diagnostic(std::string_view message) {
  if (diagnostics_) *diagnostics_ << "blocktoe: " << message << std::endl;
}

}  // namespace bt
