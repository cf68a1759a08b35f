#pragma once
#include "engine/core/engine_access.h"

namespace bt {

// What the phone's vibration answers in a match: a short tick for a mark set down, a longer
// buzz for a won line.
enum class Buzz { Mark, Win };

// Buzzes where the device can, and only while the sound is on: the sound switch is the player's
// way of asking the game to keep quiet.
void buzz(EngineAccess& engine, Buzz what);

}  // namespace bt
