/*
 * Starts the web platform with the game's sounds; the command-line options play no part.
 */
#include "app/backends/backend_factories.h"
#include "engine/platform/web/web_platform.h"
#include "game/sounds/sound_book.h"

namespace bt {

std::unique_ptr<Platform> makeWebBackend(const Options&, std::string& whyNot) {
  return makeWebPlatform(PageSettings{.sounds = soundBook()}, whyNot);
}

}  // namespace bt
