#pragma once

namespace bt {

class Engine;

// Hands the engine what the game names: its quality levels, starting at the first run's, and the
// click its controls make. The sounds go to the platform that opens the audio device.
void offerGameContent(Engine& engine);

}  // namespace bt
