/*
 * Makes one web request and, if it fails, reports the cause and loads the no-connection scene.
 * awake starts a sequence that polls the request once a frame, then passes the outcome to
 * reportResult.
 */
#include "game/settings/CheckConnections.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/services/web.h"

namespace bt {

void CheckConnections::awake() {
  // The count includes this object, so a second copy sees 2 and removes itself.
  if (engine().findAllWithTag(kTag).size() > 1) engine().destroy(object());
  engine().keepAcrossScenes(object());
  // A copy on its way out would never report; it need not use the network either.
  if (object().destroyed() || state_.probeUrl.empty()) return;
  startSequence(checkInternetConnection([this](bool connected) { reportResult(connected); }));
}

Sequence CheckConnections::checkInternetConnection(std::function<void(bool)> action) {
  const auto request = engine().web().get(state_.probeUrl);
  while (!request->done()) co_await nextFrame();
  // Stored before the callback runs, because reportResult puts it in the diagnostic.
  failure_ = request->error();
  action(!request->failed());
}

void CheckConnections::reportResult(bool connected) {
  if (connected) return;
  engine().diagnostic("connectivity check of " + state_.probeUrl + " failed: " + failure_ +
                      " (start with --probe-url \"\" to play offline)");
  engine().log().line("Not Connected");
  engine().loadScene("NoConnections");
}

}  // namespace bt
