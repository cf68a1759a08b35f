#pragma once
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/game_state.h"

namespace bt {

class AdsManager;
class Swipe_Menu_Level;

// One card per arena under the strip's content object, in arena order: the arena's name, its
// picture, for a sold arena the lock over the picture with its price, and the button that picks
// or buys it, and the note a refusal shows, with its offer of a rewarded advert from `adverts`.
// The scene draws each arena's picture while it is open.
void buildArenaCards(Scene& scene, Object& content, Swipe_Menu_Level& chooser, GameState& state,
                     AdsManager& adverts);

}  // namespace bt
