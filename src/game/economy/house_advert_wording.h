#pragma once
#include "engine/services/house_ads.h"

namespace bt {

// A board with a winning diagonal, in the lower half of the advert's card.
void houseAdvertArt(Object& card);

// What our own placeholder adverts tell the player while no advert network is wired in.
inline constexpr HouseAdWording kHouseAdWording{
    .title = "HOUSE ADVERT",
    .line1 = "Five arenas are waiting.",
    .line2 = "Beat the computer, earn coins!",
    .banner = "Blocktoe",
    .art = houseAdvertArt,
};

}  // namespace bt
