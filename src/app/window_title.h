#pragma once

namespace bt {

// What the player's window and task bar call the game.
inline constexpr const char* kWindowTitle = "Blocktoe";

}  // namespace bt
