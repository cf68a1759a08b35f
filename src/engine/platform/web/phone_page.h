#pragma once
#include <memory>

#include "engine/services/haptics.h"

namespace bt {

// The page's answers to what a phone's browser does around the game (phone_page.js): its back
// gesture, a vibration, leaving the page.
namespace phone_page {

// Whether the screen has a back of its own; while it has, the back gesture presses it.
void wantBack(bool wanted);
// The back gestures since the last ask.
int takeBackPresses();
// The player quit: to the page the game was opened from, or the window closes; where the
// browser allows neither, the page offers to play on.
void leave();
// navigator.vibrate where the browser has it, nothing where it has not.
std::unique_ptr<HapticService> makeHaptics();

}  // namespace phone_page
}  // namespace bt
