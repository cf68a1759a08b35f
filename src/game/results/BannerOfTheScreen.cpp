/*
 * Takes the advert banner down when the object carrying this behaviour is destroyed.
 */
#include "game/results/BannerOfTheScreen.h"

#include "engine/core/engine_access.h"
#include "engine/services/ads.h"

namespace bt {

void BannerOfTheScreen::onDestroy() { engine().ads().destroyBanner(); }

}  // namespace bt
