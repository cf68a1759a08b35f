/*
 * Shows the adverts panel at once, but hides it through a timed sequence that CloseAdsPanel
 * starts.
 */
#include "game/economy/AdsPanelController.h"

#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

std::span<const Operation> AdsPanelController::operations() const {
  static constexpr Operation kOps[] = {
      op<&AdsPanelController::OpenAdsPanel>("OpenAdsPanel"),
      op<&AdsPanelController::CloseAdsPanel>("CloseAdsPanel"),
  };
  return kOps;
}

void AdsPanelController::OpenAdsPanel() {
  if (adsPanel && !adsPanel->activeSelf()) adsPanel->setActive(true);
  engine().log().line("Ads panel open");
}

void AdsPanelController::CloseAdsPanel() { startSequence(CloseRetardedAds()); }

Sequence AdsPanelController::CloseRetardedAds() {
  // The wait hands control back to the engine, so the panel may be gone when the sequence resumes;
  // that is why the handle is tested after it.
  co_await wait(kCloseSeconds);
  if (adsPanel) adsPanel->setActive(false);
  engine().log().line("Ads panel close");
}

}  // namespace bt
