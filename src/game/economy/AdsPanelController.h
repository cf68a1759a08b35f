#pragma once
#include "engine/core/behaviour.h"

namespace bt {

// Opens the adverts panel, and closes it once its slide-out has had time to finish.
class AdsPanelController : public Behaviour {
 public:
  static constexpr float kCloseSeconds = 0.3f;

  std::span<const Operation> operations() const override;
  void OpenAdsPanel();
  void CloseAdsPanel();
  Sequence CloseRetardedAds();

  // Scene content.
  Handle<Object> adsPanel;
};

}  // namespace bt
